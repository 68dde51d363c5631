#pragma once
// The three secrets of the settings in the byte form the engine and the field
// cipher take. Settings hold UTF-8 (they come from files, environment and the
// command line); the exam's bytes are GBK, like every other text inside it.

#include <string>

#include "core/settings.h"

std::string FieldKeyOf(const Settings& s);
std::string SystemBankKeyOf(const Settings& s);
std::string ExamineeDbKeyOf(const Settings& s);
