#pragma once
// The Font of a BulletFormat: Color (ColorFormat) and Name.

#include <cstdint>
#include <string>

#include "platform/office/table_dispatch.h"

namespace office::impress {

class BulletFont : public TableDispatch<BulletFont> {
public:
    // `rgb` is Office's colour (or -2 for mixed), `nameGbk` the bullet font.
    BulletFont(std::int32_t rgb, std::string nameGbk) : rgb_(rgb), name_(std::move(nameGbk)) {}
    static const MemberTable<BulletFont>& members();
    std::string typeName() const override { return "Font"; }
    std::int32_t rgb() const { return rgb_; }
    const std::string& name() const { return name_; }

private:
    std::int32_t rgb_;
    std::string name_;
};

}  // namespace office::impress
