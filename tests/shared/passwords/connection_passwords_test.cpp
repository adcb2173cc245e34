// Passwords in connection strings: older strings' scrambled passwords are found and unscrambled;
// passwords move into the secret store with a reference in their place, and come back for the
// driver whole, a ";" or a quote in them too.
#include "shared/passwords/connection_passwords.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "shared/passwords/password_scrambling.h"
#include "tests/support/basic_error_testing.h"

namespace vg {
namespace {

// A store in memory that can be told to fail.
class MemoryStore : public SecretStore {
public:
    std::string description() const override { return "the test's store"; }
    // A missing entry gives an empty optional and a locked store throws, so callers can tell the
    // two apart.
    std::optional<std::string> read(const std::string& key) override {
        if (failing) throw SecretStoreError("the test's store is locked");
        const auto it = entries.find(key);
        return it == entries.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    // Throws before it touches the entries, so a failed write leaves the store as it was.
    void write(const std::string& key, const std::string& secret) override {
        if (failing) throw SecretStoreError("the test's store is locked");
        entries[key] = secret;
    }
    void remove(const std::string& key) override { entries.erase(key); }

    // Open to the tests, which count the entries and also put some in directly.
    std::map<std::string, std::string> entries;
    bool failing = false;
};

TEST(MarkedPasswords, TheFirstMarkedPasswordIsUnscrambledUpToItsEnd) {
    const std::string s = ScramblePassword("Secret1");
    struct Case {
        std::string connection;
        std::string expected;
        MarkedPasswordForm form;
    };
    // The default form accepts both markers and ends the scrambled text at a quote or a ";". With
    // {false, false} a short "Pwd=" is passed over and a quote belongs to the scrambled text,
    // which then runs up to the ";": in the last case the quote and the x are unscrambled along
    // with the rest.
    const std::vector<Case> cases = {
        {"Uid=a;PASSWORD=" + s + ";Server=x", "Uid=a;PASSWORD=Secret1;Server=x", {}},
        {"Uid=a;Pwd=" + s, "Uid=a;Pwd=Secret1", {}},
        {"Pwd=" + s + "\";x", "Pwd=Secret1\";x", {}},
        {"Password=plain;Pwd=" + s, "Password=plain;Pwd=Secret1", {}},  // "password=" without "^" is no marker
        {"Password=plain", "Password=plain", {}},
        {"Pwd=" + s, "Pwd=" + s, {false, false}},  // the older reader: the long marker only
        {"Password=" + s + "\"x;y", "Password=" + UnscramblePassword(s + "\"x") + ";y", {false, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(UnscrambleMarkedPassword(c.connection, c.form), c.expected) << c.connection;
}

TEST(KeptPasswords, EveryFormOfPasswordIsKeptAndReplacedByAReference) {
    // Braces and quotes are taken off before the password is stored. Inside braces a ";" does not
    // end the value and "}}" stands for one "}", so {a;b}}c} is kept as a;b}c. Inside quotes a
    // doubled quote stands for one. The scrambled form is stored as plain text.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Server=db;Uid=ann;Pwd=hunter2;", "hunter2"},
        {"Server=db;Uid=ann;PASSWORD=" + ScramblePassword("hunter2") + ";", "hunter2"},
        {"Server=db;Uid=ann;Pwd={a;b}}c};", "a;b}c"},
        {"Server=db;Uid=ann;Password=\"say \"\"hi\"\"\";", "say \"hi\""},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Jet OLEDB:Database Password=x1;", "x1"},
    };
    for (const auto& [connection, password] : cases) {
        MemoryStore store;
        const KeptPasswords kept = KeepConnectionPasswords(connection, "", store);
        EXPECT_TRUE(kept.changed) << connection;
        EXPECT_TRUE(kept.failure.empty()) << kept.failure;
        // The password must be gone from the text, and a reference must stand there instead.
        EXPECT_EQ(kept.text.find(password), std::string::npos) << kept.text;
        EXPECT_NE(kept.text.find(std::string(kPasswordReferencePrefix) + "conn-"), std::string::npos) << kept.text;
        // Stops the test when the count is wrong, since the next line reads the first entry.
        ASSERT_EQ(store.entries.size(), 1u) << connection;
        EXPECT_EQ(store.entries.begin()->second, password);
        // The other arguments keep their place and spelling.
        EXPECT_EQ(kept.text.substr(0, kept.text.find('=')), connection.substr(0, connection.find('=')));
    }
}

TEST(KeptPasswords, StringsWithoutPasswordsOrWithReferencesAreLeftAsTheyAre) {
    MemoryStore store;
    // Nothing to keep in these: no password argument, an empty password, a name that merely begins
    // with "Password", and a value that is already a reference. The last one makes a second pass
    // over a kept string harmless.
    for (const std::string connection : {"", "Driver={SQLite3};Database=", ";Persist Security Info=False;",
                                         "Uid=a;Pwd=;", "PasswordHint=x;Uid=a", "Pwd=@secret:conn-0123"}) {
        const KeptPasswords kept = KeepConnectionPasswords(connection, "", store);
        EXPECT_FALSE(kept.changed) << connection;
        EXPECT_EQ(kept.text, connection);
    }
    EXPECT_TRUE(store.entries.empty());
}

TEST(KeptPasswords, ReadingTheSameStringAgainFindsItsEntryAndAnotherPasswordGetsItsOwn) {
    MemoryStore store;
    // Here the entry depends on the password as well as on the connection: the same string gives
    // the same reference, and "two" gets a new entry without overwriting "one". Both references
    // therefore still resolve to their own password at the end.
    const std::string first = KeepConnectionPasswords("Server=db;Uid=ann;Pwd=one", "", store).text;
    EXPECT_EQ(KeepConnectionPasswords("Server=db;Uid=ann;Pwd=one", "", store).text, first);
    EXPECT_EQ(store.entries.size(), 1u);
    const std::string second = KeepConnectionPasswords("Server=db;Uid=ann;Pwd=two", "", store).text;
    EXPECT_NE(second, first);
    EXPECT_EQ(store.entries.size(), 2u);
    EXPECT_EQ(ResolveConnectionPasswords(first, store), "Server=db;Uid=ann;Pwd=one");
    EXPECT_EQ(ResolveConnectionPasswords(second, store), "Server=db;Uid=ann;Pwd=two");
}

// Typed anew for the same connection, a password takes the place of the one kept, which the
// links kept before then read; each of a string's passwords keeps an entry of its own.
TEST(KeptPasswords, ATypedPasswordReplacesTheOneKeptForTheConnection) {
    MemoryStore store;
    const std::string first = KeepTypedConnectionPasswords("Server=db;Uid=ann;Pwd=one", store).text;
    // Unlike the keeping above, the reference does not change with the password: "two" yields the
    // same text as "one" and overwrites the entry, so the older text now resolves to "two".
    EXPECT_EQ(KeepTypedConnectionPasswords("Server=db;Uid=ann;Pwd=two", store).text, first);
    EXPECT_EQ(store.entries.size(), 1u);
    EXPECT_EQ(ResolveConnectionPasswords(first, store), "Server=db;Uid=ann;Pwd=two");
    // Another user makes another connection, so the same password gets a separate entry.
    EXPECT_NE(KeepTypedConnectionPasswords("Server=db;Uid=bob;Pwd=two", store).text, first);
    const std::string both = "Server=db;Uid=ann;Pwd=three;Jet OLEDB:Database Password=four";
    EXPECT_EQ(ResolveConnectionPasswords(KeepTypedConnectionPasswords(both, store).text, store), both);
    // One entry for ann, one for bob and two for the string with two passwords, which reuses
    // neither of the earlier ones.
    EXPECT_EQ(store.entries.size(), 4u);
}

TEST(KeptPasswords, ThePasswordComesBackWholeForTheDriver) {
    struct Case {
        std::string password;
        std::string resolved;  // as the driver gets the argument
    };
    // Braces are added only where the bare value would be misread: a ";" inside, a quote or brace
    // at the start, or blanks at the ends. A quote further in needs none. Within braces a "}" is
    // doubled, so }{ becomes {}}{}.
    const std::vector<Case> cases = {
        {"plain", "Pwd=plain"},         {"a;b", "Pwd={a;b}"}, {"say \"hi\"", "Pwd=say \"hi\""},
        {"\"quoted", "Pwd={\"quoted}"}, {"}{", "Pwd={}}{}"},  {" padded ", "Pwd={ padded }"},
    };
    for (const Case& c : cases) {
        MemoryStore store;
        // The entry is put in directly, so the test covers resolving alone.
        store.entries["conn-1"] = c.password;
        EXPECT_EQ(ResolveConnectionPasswords("Uid=a;Pwd=@secret:conn-1;Port=5", store),
                  "Uid=a;" + c.resolved + ";Port=5")
            << c.password;
    }
}

TEST(KeptPasswords, AFailingStoreLeavesTheStringAsItWasAndSaysWhy) {
    MemoryStore store;
    store.failing = true;
    // Keeping does not raise when the store fails: it hands back the unchanged string with the
    // reason in failure, so the connection string stays usable.
    const KeptPasswords kept = KeepConnectionPasswords("Uid=a;Pwd=x", "", store);
    EXPECT_FALSE(kept.changed);
    EXPECT_EQ(kept.text, "Uid=a;Pwd=x");
    EXPECT_NE(kept.failure.find("locked"), std::string::npos);

    // Resolving has no usable string to return without the password, so it raises an error that
    // carries the store's own words.
    const BasicError unreadable =
        testing::raisedError([&] { ResolveConnectionPasswords("Uid=a;Pwd=@secret:conn-1", store); });
    EXPECT_EQ(unreadable.number(), errnum::kPermissionDenied);
    EXPECT_NE(unreadable.description().find("locked"), std::string::npos);

    // The store answers again but has no such entry. The error number is the same as for a locked
    // store; only the description tells them apart.
    store.failing = false;
    const BasicError missing = testing::raisedError([&] { ResolveConnectionPasswords("Pwd=@secret:conn-9", store); });
    EXPECT_EQ(missing.number(), errnum::kPermissionDenied);
    EXPECT_NE(missing.description().find("type it again"), std::string::npos) << missing.description();
}

}  // namespace
}  // namespace vg
