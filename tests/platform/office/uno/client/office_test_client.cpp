// A second client of an exam's office, in a process of its own, driven line by
// line on standard input by the session tests:
//   attach   attach to the office on the pipe (never start one); answers
//            "pid N" with the office's process id, or "none"
//   count    the number of open workbooks, through the held Excel object
//   release  let go of the office; answers "released" when done
// Every failure answers "error: ..." and the client goes on.
//
// Usage: office_test_client PIPE PROFILE

#include <iostream>
#include <memory>
#include <string>

#include "platform/errors.h"
#include "platform/office/uno/office_session.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: office_test_client PIPE PROFILE\n";
        return 2;
    }
    office::uno::OfficeConfig config;
    config.pipe = argv[1];
    config.profile = argv[2];
    config.display = office::uno::OfficeConfig::Display::Headless;
    auto session = std::make_unique<office::uno::OfficeSession>(config);
    office::Variant excel;
    std::string line;
    while (std::getline(std::cin, line)) {
        try {
            if (!session) {
                std::cout << "error: released" << std::endl;
                continue;
            }
            if (line == "attach") {
                std::shared_ptr<office::Dispatch> app = session->active("excel.application");
                excel = office::Variant::object(app);
                std::cout << (app ? "pid " + std::to_string(session->officePid())
                                  : std::string("none"));
            } else if (line == "count") {
                std::cout << excel.get("Workbooks").get("Count").asInt32();
            } else if (line == "release") {
                excel = office::Variant();
                session.reset();
                std::cout << "released";
            } else {
                std::cout << "error: unknown command " << line;
            }
        } catch (const ExamError& e) {
            std::cout << "error: " << e.what();
        }
        std::cout << std::endl;
    }
    return 0;
}
