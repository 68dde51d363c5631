#pragma once
// The base of the Excel objects over Calc: a LibreOffice-backed automation
// object of one workbook, unusable once its application has quit.

#include <memory>
#include <utility>

#include "platform/office/calc/calc_book.h"
#include "platform/office/uno/uno_dispatch.h"

namespace office::calc {

template <class T>
class CalcObject : public uno::UnoDispatch<T> {
public:
    explicit CalcObject(std::shared_ptr<CalcBook> book)
        : uno::UnoDispatch<T>(book->connection()), book_(std::move(book)) {}

    CalcBook& book() const { return *book_; }
    const std::shared_ptr<CalcBook>& bookPtr() const { return book_; }

protected:
    void checkUsable() const override { book_->checkUsable(); }

private:
    std::shared_ptr<CalcBook> book_;
};

}  // namespace office::calc
