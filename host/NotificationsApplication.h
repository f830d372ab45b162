#pragma once
// Application-wide notifications raised through the application's multicast events
// (TApplicationVeltrane::InvocateursMultiples).

// The user in front of the program left it inactive for the delay: the windows close what
// they showed over the main window.
struct TNotifInactivite {
    using Signature = void();
};
