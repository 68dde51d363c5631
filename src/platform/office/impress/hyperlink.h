#pragma once
// PowerPoint's Hyperlink of a click action: Address (a URL or file, "" for a
// jump inside the presentation), SubAddress (the slide jumped to) and
// ScreenTip, which LibreOffice does not keep ("").

#include <string>

#include "platform/office/table_dispatch.h"

namespace office::impress {

class Hyperlink : public TableDispatch<Hyperlink> {
public:
    Hyperlink(std::string addressGbk, std::string subAddressGbk)
        : address_(std::move(addressGbk)), subAddress_(std::move(subAddressGbk)) {}
    static const MemberTable<Hyperlink>& members();
    std::string typeName() const override { return "Hyperlink"; }
    const std::string& address() const { return address_; }
    const std::string& subAddress() const { return subAddress_; }

private:
    std::string address_, subAddress_;
};

}  // namespace office::impress
