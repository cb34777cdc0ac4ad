#pragma once
#include <array>
#include <string>
#include <vector>

// The iOS developer accounts a build can be signed with; Android builds
// never read them.
enum class IOSTeamID { Account1 = 0, Account2 = 1, Account3 = 2, Account4 = 3, Account5 = 4 };

struct IOSTeamIDEnumExtension {
    struct Account {
        std::string name;
        std::string teamId;  // ten characters on the developer portal
    };
    // Settings of an iOS build, one per IOSTeamID value; empty team ids here.
    static inline std::array<Account, 5> accounts{
        {{"Account1", ""}, {"Account2", ""}, {"Account3", ""}, {"Account4", ""}, {"Account5", ""}}};

    // "name [teamId]" for each account, in IOSTeamID order.
    static std::vector<std::string> GetAliases() {
        std::vector<std::string> out;
        for (const auto& a : accounts) out.push_back(a.name + " [" + a.teamId + "]");
        return out;
    }
};
