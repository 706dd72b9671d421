#pragma once

#include <QByteArray>

// The logins of a movie and the code that checks them. The movie keeps the
// entries the table chooses to keep, in the code the table writes:
//
// - frameActions() runs each time frame 1 starts (it may build the table's
//   data on the timeline); empty when the table needs none.
// - releaseActions() is the submit button's release action. It reads the
//   input fields' variables (on the button's timeline, the movie's root),
//   joins user name and password with nothing between, and looks the key up
//   in list order: the first hit opens that entry's URL in its target frame,
//   no hit goes to frame 2 and stops there.
//
// Both return AVM1 action bytes without the closing End action.
class LoginTable
{
public:
    // The timeline variables the movie binds its two input fields to.
    static inline const QByteArray kUserVariable = QByteArrayLiteral("gw_user");
    static inline const QByteArray kPasswordVariable = QByteArrayLiteral("gw_pass");
    // The message line: a read-only field over the user-name caption, bound
    // to kMessageVariable and placed as kMessageInstance, for tables whose
    // code shows a short state ("Checking...") while it waits.
    static inline const QByteArray kMessageVariable = QByteArrayLiteral("gw_msg");
    static inline const QByteArray kMessageInstance = QByteArrayLiteral("gw$msg");

    virtual ~LoginTable() = default;

    // Appends an entry; equal keys are kept, the first one wins.
    virtual void addEntry(const QByteArray &key, const QByteArray &url, const QByteArray &target) = 0;
    virtual QByteArray frameActions() const = 0;
    virtual QByteArray releaseActions(const QByteArray &userVariable, const QByteArray &passwordVariable) const = 0;

    // The SWF version the code needs (5: the classic movie).
    virtual int swfVersion() const { return 5; }
    // Whether the movie needs the message line.
    virtual bool usesMessageLine() const { return false; }
};
