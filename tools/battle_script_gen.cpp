// Writes the script of a battle by playing it headless, exactly as the game runs with the same
// options: battle_script_gen --strategy win|lose|skill|revive|pass --out FILE [game options].
// --before and --after name scripts played before the battle and once the lobby is back (the
// map's road to a level and the checks after it); --leave lobby leaves the results by Back.
// The game options are the game's own (--seed, --data-dir, --screen, --fixed-dt, --lang ...;
// --headless is implied, --script is refused); a new data folder plays a new install's first
// battle. The script is replayed with the same options and --script FILE. Exit codes: 0 the
// script reached the lobby and was written, 1 the battle did not end as planned (what was
// played so far is written, with the reason in a last comment and on stderr), 2 a bad command
// line.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "platform/core/LaunchOptions.h"
#include "tools/BattleScriptGenerator.h"

namespace {

constexpr const char* kUsage =
    "usage: battle_script_gen --strategy win|lose|skill|revive|pass --out FILE [--before FILE] [--after FILE]\n"
    "                         [--leave lobby|next] [--shoot-lines PREFIX] [game options]\n"
    "  win     prefers runs of the team's colours, then hearts, to victory\n"
    "  lose    prefers colours no hero has and never hearts; gives up the revive offer\n"
    "  skill   as win, and taps a charged hero once between moves\n"
    "  revive  as lose until the revive offer, takes it, then as win\n"
    "  pass    as win for the first turn, then taps the pass-level button (a month-card holder)\n"
    "--before FILE  steps played first (the road to the battle), copied into the script\n"
    "--after FILE   steps played once the lobby is back (checks after the battle), copied too; given\n"
    "               again, each is played at the next return: all but the last lead into a battle\n"
    "--shoot-lines PREFIX  each of the fairy's lines the generation taps away is photographed\n"
    "               first (PREFIX_01.png, ...)\n"
    "--leave lobby  the results are left by Back where Next is offered (default next)\n"
    "Game options as for quillmoor (--seed, --data-dir, --screen, --fixed-dt, --lang, --log ...);\n"
    "--headless is implied and --script is not allowed.\n";

bool DataDirMissing(const std::vector<std::string>& game) {
    for (const std::string& a : game)
        if (a == "--data-dir") return false;
    return true;
}

int Usage(const std::string& error) {
    std::fprintf(stderr, "battle_script_gen: %s\n%s", error.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using qm::BattleScriptGenerator;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<std::string> game{"--headless"};
    // The options that shape the battle, for the replay line (the data folder is any new one).
    std::string replay;
    // The tool's own options beside the strategy, for the generation line.
    std::string extra;
    std::string out, strategyName, before, lineShots, leave = "next";
    // Each --after is played at one return to the lobby; all but the last lead into a battle.
    std::vector<std::string> afters;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == "--strategy" || a == "--out" || a == "--before" || a == "--after" || a == "--leave" ||
            a == "--shoot-lines") {
            if (i + 1 >= args.size() || args[i + 1].empty()) return Usage(a + " needs a value");
            if (a == "--after") afters.emplace_back();
            std::string& value = a == "--shoot-lines" ? lineShots
                                 : a == "--out"       ? out
                                 : a == "--before"    ? before
                                 : a == "--after"     ? afters.back()
                                 : a == "--leave"     ? leave
                                                      : strategyName;
            value = args[++i];
            if (a != "--strategy" && a != "--out") extra += " " + a + " " + value;
            continue;
        }
        if (a == "--script") return Usage("--script is what this tool writes; it takes none");
        game.push_back(a);
        if (a == "--data-dir") {
            if (i + 1 < args.size()) game.push_back(args[++i]);
            continue;
        }
        if (a != "--headless") replay += " " + a;
    }
    BattleScriptGenerator::Strategy strategy{};
    if (strategyName.empty()) return Usage("--strategy is missing");
    if (!BattleScriptGenerator::ParseStrategy(strategyName, strategy))
        return Usage("unknown strategy '" + strategyName + "'");
    if (out.empty()) return Usage("--out is missing");
    if (leave != "lobby" && leave != "next") return Usage("--leave takes lobby or next");
    std::string opening;
    std::vector<std::string> closings(afters.size());
    std::vector<std::pair<const std::string*, std::string*>> files{{&before, &opening}};
    for (std::size_t i = 0; i < afters.size(); ++i) files.emplace_back(&afters[i], &closings[i]);
    for (const auto& [path, text] : files) {
        if (path->empty()) continue;
        std::ifstream in(*path, std::ios::binary);
        if (!in) return Usage("cannot read " + *path);
        text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        for (const std::string& line : qm::BattleScriptGenerator::StepLines(*text))
            if (line == "quit") return Usage(*path + " may not quit: the generation ends the run");
    }
    // The player's own data folder is never played in: the script is for the folder given.
    if (DataDirMissing(game)) return Usage("--data-dir is missing (a new folder plays a new install)");

    qm::LaunchOptions options;
    std::string error;
    switch (qm::LaunchOptions::Parse(game, options, error)) {
        case qm::LaunchOptions::ParseResult::Help: std::fputs(kUsage, stdout); return 0;
        case qm::LaunchOptions::ParseResult::Error: return Usage(error);
        case qm::LaunchOptions::ParseResult::Ok: break;
    }
    if (!options.CheckFiles(error)) return Usage(error);
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    if (!file) return Usage("cannot write " + out);

    BattleScriptGenerator generator(strategy);
    generator.SetOpening(opening);
    for (const std::string& closing : closings) generator.AddClosing(closing);
    generator.SetLeaveToLobby(leave == "lobby");
    generator.SetLineShots(lineShots);
    generator.Attach();
    const int code = qm::GameHost::Run(options);
    generator.Detach();
    if (code == 2) return 2;  // the game said why

    file << "# Generated by tools/battle_script_gen.cpp: battle_script_gen --strategy " << strategyName << extra << replay
         << "\n# Replay: quillmoor --headless" << replay
         << " --script FILE --data-dir DIR, DIR as the generation's data folder was before it (new: a new install)\n"
         << "# " << generator.Moves() << " moves, " << generator.SkillTaps() << " skill taps, " << generator.Revives()
         << " revives, " << generator.Battles() << " battles, " << generator.Frames() << " frames. Regenerate it (README, battle scripts) after a change"
         << " of the battle's rules; do not edit it by hand.\n"
         << generator.Script();
    if (!generator.Finished()) {
        const std::string why = generator.Failed() ? generator.Failure() : "the run ended before the lobby";
        file << "# unfinished: " << why << "\n";
        std::fprintf(stderr, "battle_script_gen: %s; the steps so far are in %s\n", why.c_str(), out.c_str());
        return 1;
    }
    file.flush();
    if (!file) {
        std::fprintf(stderr, "battle_script_gen: %s could not be written\n", out.c_str());
        return 1;
    }
    std::printf("battle_script_gen: %s: %d moves, %d skill taps, %d revives, %lld frames\n", out.c_str(),
                generator.Moves(), generator.SkillTaps(), generator.Revives(), generator.Frames());
    return 0;
}
