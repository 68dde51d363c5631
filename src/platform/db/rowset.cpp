/*
 * Keeps a cursor over rows held in memory and looks up their values by column name. load() fills
 * and activates the set, and resetRows() empties it again. The end flag is separate from the
 * position: once next() has run off the end, the cursor is still on the last row and field() still
 * reads it. field() reaches its row through the virtual currentRow(), so a derived set can show
 * other values.
 */
#include "platform/db/db.h"
#include "platform/db/sql_text.h"
#include "platform/text/gbk.h"

namespace db {

RowSet::~RowSet() = default;

void RowSet::first() {
    cur_ = 0;
    eof_ = rows_.empty();
}

void RowSet::next() {
    if (rows_.empty()) return;
    // At the last row the cursor stays there and only eof() turns true.
    if (cur_ + 1 < rows_.size())
        ++cur_;
    else
        eof_ = true;
}

void RowSet::moveBy(int n) {
    if (rows_.empty() || n == 0) return;
    const long long last = static_cast<long long>(rows_.size()) - 1;
    // The sum is taken in a signed wide type so it can go below zero. With five rows and cur_ at
    // 3, n = 4 gives 7, which is past 4: cursor 4, eof_ true; n = -6 gives -3: cursor 0, eof_
    // false.
    const long long target = static_cast<long long>(cur_) + n;
    if (target > last) {
        cur_ = static_cast<std::size_t>(last);
        eof_ = true;
    } else {
        cur_ = static_cast<std::size_t>(target < 0 ? 0 : target);
        eof_ = false;
    }
}

int RowSet::recNo() const { return rows_.empty() ? 0 : static_cast<int>(cur_) + 1; }

void RowSet::setColumns(std::vector<std::string> namesGbk) {
    columns_ = std::move(namesGbk);
    foldedColumns_.clear();
    foldedColumns_.reserve(columns_.size());
    for (const std::string& c : columns_) foldedColumns_.push_back(sql::FoldCase(c));
}

void RowSet::load(std::vector<std::string> namesGbk, std::vector<std::vector<Value>> rows) {
    // The names go in first because checkDeclared() searches them.
    setColumns(std::move(namesGbk));
    try {
        checkDeclared(describe());
    } catch (...) {
        resetRows();
        throw;
    }
    rows_ = std::move(rows);
    active_ = true;
    first();
}

// declared_ is left alone, so its requirement holds for the next load too.
void RowSet::resetRows() {
    rows_.clear();
    columns_.clear();
    foldedColumns_.clear();
    cur_ = 0;
    eof_ = true;
    active_ = false;
}

int RowSet::columnIndex(const std::string& nameGbk) const {
    // Exact spelling first: the usual case, and it needs no conversion.
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i] == nameGbk) return static_cast<int>(i);
    const std::string key = sql::FoldCase(nameGbk);
    for (std::size_t i = 0; i < foldedColumns_.size(); ++i)
        if (foldedColumns_[i] == key) return static_cast<int>(i);
    return -1;
}

bool RowSet::hasField(const std::string& nameGbk) const { return columnIndex(nameGbk) >= 0; }

void RowSet::checkDeclared(const std::string& what) const {
    for (const std::string& d : declared_)
        if (columnIndex(d) < 0)
            throw DatabaseError("column " + text::GbkToUtf8(d) + " is missing from " + what);
}

const std::vector<Value>* RowSet::currentRow() const {
    if (!active_ || rows_.empty()) return nullptr;
    return &rows_[cur_];
}

std::string RowSet::describe() const { return "the data set"; }

Value RowSet::field(const std::string& nameGbk) const {
    // Checked before the row: a closed set has no columns, so reading one ends here with the
    // not-open note.
    const int i = columnIndex(nameGbk);
    if (i < 0) {
        throw DatabaseError("there is no column " + text::GbkToUtf8(nameGbk) + " in " + describe() +
                            (active_ ? "" : " (it is not open)"));
    }
    const std::vector<Value>* row = currentRow();
    if (!row) {
        throw DatabaseError("there is no current row to read column " + text::GbkToUtf8(nameGbk) +
                            " from, in " + describe());
    }
    return (*row)[static_cast<std::size_t>(i)];
}

}  // namespace db
