#pragma once
// The base of the Word objects over Writer: a LibreOffice-backed automation
// object (every member a guarded call) that shares its document's context.

#include <memory>
#include <string>
#include <utility>

#include "platform/office/uno/uno_dispatch.h"
#include "platform/office/writer/word_context.h"

namespace office::writer {

template <class T>
class WordObject : public uno::UnoDispatch<T> {
public:
    explicit WordObject(std::shared_ptr<WordContext> context)
        : uno::UnoDispatch<T>(context->connection()), context_(std::move(context)) {}

    const std::shared_ptr<WordContext>& context() const { return context_; }

protected:
    void checkUsable() const override { context_->checkUsable(); }

private:
    std::shared_ptr<WordContext> context_;
};

// A read-only member table entry that returns a Variant from a member
// function: `.property("Name", Getter(&WordFont::name))`.
template <class T>
auto Getter(Variant (T::*f)()) {
    return [f](T& self, const Args&) { return (self.*f)(); };
}

}  // namespace office::writer
