// A connection wizard of the tests' own, registered under a class name: it keeps what the data
// wizard handed it, and its Show gives back the source the test chose (or Cancel).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/components/component_registry.h"
#include "platform/components/member_table.h"

namespace vg::tapline::testing {

// WithSlicing false: an older kind of wizard that has no member for slicing.
template <bool WithSlicing>
class FakeConn : public DispatchObject<FakeConn<WithSlicing>> {
public:
    static MemberTable<FakeConn> DeclareMembers() {
        using O = FakeConn;
        MemberTable<O> t;
        t.field("blnEnterAtStart", &O::blnEnterAtStart);
        t.field("blnEnterAtEnd", &O::blnEnterAtEnd);
        t.field("strCaption", &O::strCaption);
        t.field("blnInit_External_ReferencesNeedsCalling", &O::blnInit_External_ReferencesNeedsCalling);
        t.field("intNumLinesToReadSpreadSheet", &O::intNumLinesToReadSpreadSheet);
        t.field("intNumLinesToReadDB", &O::intNumLinesToReadDB);
        t.field("ExDataFileType", &O::ExDataFileType);
        t.field("ExDataFileName", &O::ExDataFileName);
        t.field("ExDataSQL", &O::ExDataSQL);
        t.field("ExDataOtherBeforeFileName", &O::ExDataOtherBeforeFileName);
        t.field("ExDataOtherAfterFileName", &O::ExDataOtherAfterFileName);
        t.field("ExDatablnTrueUserSQLDoNotChange", &O::ExDatablnTrueUserSQLDoNotChange);
        t.field("ExDatablnStoredProcInSQLClause", &O::ExDatablnStoredProcInSQLClause);
        t.field("WindowStateVariable", &O::WindowStateVariable);
        if constexpr (WithSlicing) t.field("blnUseSlicingForDB", &O::blnUseSlicingForDB);
        t.property("Cancel", [](O& o, Indices) { return Value(o.cancel); });
        t.method("Show", [](O& o, Arguments) {
            ++o.shows;
            if (o.onShow) o.onShow(o);
            return Value();
        });
        return t;
    }

    bool blnEnterAtStart = false, blnEnterAtEnd = false;
    std::string strCaption;
    bool blnInit_External_ReferencesNeedsCalling = false;
    Integer intNumLinesToReadSpreadSheet = 0, intNumLinesToReadDB = 0;
    Integer ExDataFileType = 0;
    std::string ExDataFileName, ExDataSQL, ExDataOtherBeforeFileName, ExDataOtherAfterFileName;
    bool ExDatablnTrueUserSQLDoNotChange = false, ExDatablnStoredProcInSQLClause = false;
    Long WindowStateVariable = 0;
    bool blnUseSlicingForDB = false;
    bool cancel = false;
    int shows = 0;
    std::function<void(FakeConn&)> onShow;
};

// Registers the wizard under the class name: every creation makes a fresh object. At each Show
// the object as the data wizard handed it is kept (`handed`), then `choose` answers as a user
// would (sets the source, or Cancel).
template <bool WithSlicing = true>
class RegisteredConn {
public:
    using Conn = FakeConn<WithSlicing>;
    explicit RegisteredConn(std::string className, std::function<void(Conn&)> choose = {})
        : className_(std::move(className)), choose_(std::move(choose)) {
        RegisterComponentClass(className_, [this] {
            auto conn = std::make_unique<Conn>();
            conn->onShow = [this](Conn& shown) {
                handed.push_back(shown);
                if (choose_) choose_(shown);
            };
            ++made;
            return conn;
        });
    }
    ~RegisteredConn() { RegisterComponentClass(className_, {}); }
    RegisteredConn(const RegisteredConn&) = delete;
    RegisteredConn& operator=(const RegisteredConn&) = delete;

    std::vector<Conn> handed;
    int made = 0;

private:
    std::string className_;
    std::function<void(Conn&)> choose_;
};

}  // namespace vg::tapline::testing
