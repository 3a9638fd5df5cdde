#pragma once
// A wizard under test: its five windows, a temporary program folder as the current folder, an
// update server on the loopback address serving a second folder, recorded message boxes, a
// machine that is online, and a program end that is only counted.
#include "update/Wizard.h"

#include "support/HttpServer.h"
#include "support/MessageRecorder.h"
#include "support/ProgramFolder.h"

#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace updatetest {

class WizardTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the update server (the standard file server unless a script is given).
    void StartServer(const QString& script = {});
    // A file of the server's download folder: UTF-8 text of the test, served as Windows-1250.
    void Serve(const std::string& name, const std::string& text) const;
    void ServeVersionFile(const std::string& text) const { Serve("version.txt", text); }
    // A Morvane.exe in the program folder that carries the version record 1.4.0.0.
    void InstallVersionedProgram() const;
    // Shortens the downloads' bound in time (the wait of a stall, the whole version file).
    void BoundDownloadsTo(int milliseconds) const;
    // Names of the files in a folder of the program folder, sorted.
    std::vector<std::string> FilesIn(const std::string& folder = ".") const;

    testsupport::ProgramFolder served;
    testsupport::ProgramFolder folder; // the current folder
    testsupport::MessageRecorder messages;
    testsupport::SystemDouble sys;
    std::unique_ptr<testsupport::FileServer> server;
    int programEnds = 0;
};

} // namespace updatetest
