/*
 * Converts each secret from UTF-8 to GBK on every call; pure ASCII ones keep their bytes.
 */
#include "core/keys.h"

#include "platform/text/gbk.h"

std::string FieldKeyOf(const Settings& s) { return text::Utf8ToGbk(s.FieldCipherKey); }

std::string SystemBankKeyOf(const Settings& s) { return text::Utf8ToGbk(s.SystemBankPassword); }

std::string ExamineeDbKeyOf(const Settings& s) { return text::Utf8ToGbk(s.ExamineeDbPassword); }
