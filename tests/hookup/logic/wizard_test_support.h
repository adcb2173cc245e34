// The connection wizard driven without its window: a window that records what the wizard asks
// of it and answers as the test says, and the wizard on a connection object.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hookup/logic/conn_wizard.h"
#include "tests/tapline/attachment/tapline_test_support.h"

namespace vg::hookup::testing {

class FakeWizardWindow : public ConnWizardWindow {
public:
    void showForm() override { ++shows; }
    std::string chooseFile(const FileChoice& choice) override {
        choices.push_back(choice);
        if (files.empty()) return {};
        std::string file = files.front();
        files.pop_front();
        return file;
    }
    std::string editConnectionString(const std::string& connection) override {
        edited.push_back(connection);
        return editor ? editor(connection) : connection;
    }
    void copyToClipboard(const std::string& text) override { clipboard = text; }
    bool databaseDriversAvailable() override { return drivers; }
    void unload() override { ++unloads; }

    int shows = 0;
    int unloads = 0;
    std::deque<std::string> files;  // the files the open-file dialog gives, in turn ("" none)
    std::vector<FileChoice> choices;
    std::function<std::string(const std::string&)> editor;  // none: the editor is cancelled
    std::vector<std::string> edited;
    std::string clipboard;
    bool drivers = true;
};

class WizardTest : public tapline::testing::TaplineTest {
protected:
    // Loads the wizard on the object and enters its first step.
    ConnWizard& start() {
        wizard = std::make_unique<ConnWizard>(conn, window);
        wizard->Load();
        wizard->Activate();
        return *wizard;
    }
    ConnWizard& startAtStart() {
        conn.blnEnterAtStart = true;
        conn.blnEnterAtEnd = false;
        return start();
    }
    // The source panel's choice, then Next.
    void chooseSource(SourceOption option, int row = -1) {
        wizard->form.source = option;
        if (row >= 0) wizard->form.databaseRow = row;
        wizard->Next();
    }
    Long panel() const { return wizard->lngStepPanel[static_cast<std::size_t>(wizard->intStep)]; }
    std::vector<std::string> prompts() const {
        std::vector<std::string> texts;
        for (const Box& b : boxes) texts.push_back(b.prompt);
        return texts;
    }

    clsConn conn;
    FakeWizardWindow window;
    std::unique_ptr<ConnWizard> wizard;
};

}  // namespace vg::hookup::testing
