// Test helpers: an add-on made of two scripted objects. Its data object keeps what the program
// sets and answers it back (a property bag), answers the handshake as told and runs the test's
// own Show; its info object answers the questions of the contract as told.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/strings.h"
#include "tests/varigram/addons/property_bag.h"

namespace vg::testing {

class ScriptedData : public PropertyBag {
public:
    // An add-on of the new protocol that asks for nothing extra.
    explicit ScriptedData(const std::string& version = "2;") {
        answer("DataTransmitVersion", Value(version));
        answer("Cancel", Value(false));
        answer("blnCreateNewChart", Value(false));
        answer("blnDuplicatePreviousChart", Value(false));
    }
    ~ScriptedData() override {
        if (released != nullptr) ++*released;
    }

    Value call(std::string_view member, Arguments) override {
        calls.emplace_back(member);
        if (LCase(member) == "show") {
            if (onShow) onShow(*this);
            return Value();
        }
        if (LCase(member) == "newchart") {
            if (onNewChart) onNewChart(*this);
            return Value();
        }
        RaiseMemberNotFound(member);
    }

    std::function<void(ScriptedData&)> onShow;
    std::function<void(ScriptedData&)> onNewChart;  // after the fresh chart has been sent
    std::vector<std::string> calls;                 // the methods called, in order
    int* released = nullptr;                        // counts the object's end
};

class ScriptedInfo : public PropertyBag {
public:
    ScriptedInfo() {
        answer("NumberOfDataSets", Value(Integer(1)));
        answer("ProvidePictureBoxReference", Value(false));
        answer("DLLInfoStringRelatedToNumberOfData", Value(false));
        answer("Description", Value("Test Work"));
        answer("ReadOnly", Value(false));
    }
    ~ScriptedInfo() override {
        if (released != nullptr) ++*released;
    }
    int* released = nullptr;
};

}  // namespace vg::testing
