#pragma once
// PowerPoint's SoundEffect of a transition, an animation or a click action:
// Type (PpSoundEffectType: 0 none, 2 a sound file) and Name (the file name,
// "" without a sound). LibreOffice keeps the sound as a URL.

#include <string>

#include "platform/office/table_dispatch.h"

namespace office::impress {

class SoundEffect : public TableDispatch<SoundEffect> {
public:
    // `nameGbk` empty: no sound.
    explicit SoundEffect(std::string nameGbk) : name_(std::move(nameGbk)) {}
    static const MemberTable<SoundEffect>& members();
    std::string typeName() const override { return "SoundEffect"; }
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// The SoundEffect of a sound URL (UTF-8; empty for none).
Variant SoundValue(const std::string& urlUtf8);

}  // namespace office::impress
