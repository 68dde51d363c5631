/*
 * Passes arguments and standard streams to RunBankTool; its result is the exit code.
 */
#include <iostream>

#include "exam-bank/bank_tool.h"

int main(int argc, char** argv) { return bank::RunBankTool(argc, argv, std::cout, std::cerr); }
