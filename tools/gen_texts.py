"""Localisation texts (English and Simplified Chinese), one table per language keyed by
the text key. Used by gen_tables.py, which writes resources/localization/<Language>.json
(the language names are the LanguageManager.Locations member names).

Placeholders are replaced by the code that shows the text: "_X_", "_Y_", "_Z_" by plain
replacement, "{0}" ... "{3}" by formatting. Colour tags "[RRGGBB]" ... "[-]" are the label
markup; a line that the code opens with a colour tag closes it with "[-]" here.
"""

# key: (English, Simplified Chinese)
FIXED = {
    # evolution material colours (the code appends " Evo I" ... " Evo VI")
    "evo_red": ("Red", "红色"),
    "evo_yellow": ("Yellow", "黄色"),
    "evo_blue": ("Blue", "蓝色"),
    "evo_purple": ("Purple", "紫色"),
    "evo_green": ("Green", "绿色"),
    # skills: _X_ stat, _Y_ colour or class, _Z_ percent with its full stop
    "skill_leader": ("Leader: raises the _X_ of _Y_ heroes by _Z_",
                     "队长技能：_Y_英雄的_X_提升_Z_"),
    "skill_atk": ("attack", "攻击"),
    "skill_hp": ("health", "生命"),
    "skill_rcv": ("recovery", "回复"),
    "skill_redfull": ("Strikes random enemies for _X_ damage.", "随机攻击敌人，造成_X_伤害。"),
    "skill_yellowfull": ("Hits one enemy for _X_ damage.", "攻击一名敌人，造成_X_伤害。"),
    "skill_bluefull": ("Hits every enemy for _X_ damage.", "攻击全体敌人，造成_X_伤害。"),
    "skill_greenfull": ("Hits one enemy for _X_ damage and stuns it.",
                        "攻击一名敌人，造成_X_伤害并使其眩晕。"),
    "skill_purplefull": ("Heals the team by _X_ of its health.", "为队伍回复_X_的生命。"),
    # alerts and loading
    "alert_quit": ("Quit", "退出"),
    "alert_retry": ("Retry", "重试"),
    "alert_connect_error": ("Could not connect. Check your network and try again.",
                            "连接失败，请检查网络后重试。"),
    "loading_init_sdk": ("Starting up...", "正在初始化..."),
    "loading_login": ("Signing in...", "正在登录..."),
    "loading_load_config": ("Loading settings...", "正在加载配置..."),
    "loading_scene": ("Loading the village...", "正在加载村庄..."),
    "loading_shop": ("Opening the shops...", "正在准备商店..."),
    "loading_health_tip": ("Play in moderation and take a break now and then.",
                           "适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。"),
    "loading_publish_tip": ("Published by Orsina Games.", "本游戏由奥尔西娜游戏发行。"),
    "loading_archives_tip": ("Your progress is saved on this device.", "您的游戏进度保存在本设备上。"),
    "game_title": ("Quillmoor", "羽沼传说"),
    # placeholder scenes of the first battle
    "battle_title": ("First Battle", "第一场战斗"),
    "battle_placeholder_text": ("The battle board is on its way.", "战斗棋盘即将开放。"),
    "battle_shuffle": ("No moves left! Shuffling...", "没有可消除的了！重新洗牌…"),
    # sharing: the code shows this text, the amount and the "Energy" text in a row
    "sharegetReward": ("Thanks for sharing! +", "分享成功！获得"),
    "Energy": ("Energy", "体力"),
    # settings and pause
    "diagonals": ("Diagonals", "斜向交换"),
    "on": ("On", "开"),
    "off": ("Off", "关"),
    "options_pop_music": ("Music", "音乐"),
    "options_pop_sound": ("Sound", "音效"),
    "options_pop_on": ("On", "开"),
    "options_pop_off": ("Off", "关"),
    "pause_pop_suggestion": ("Hints: On", "提示：开"),
    "pause_pop_suggestionoff": ("Hints: Off", "提示：关"),
    # battle pause and revive ("level_turn" + " " + number, number + " " + "level_turns")
    "level_turn": ("Turn", "回合"),
    "level_turns": ("Turns", "回合"),
    "pause_title": ("Paused", "暂停"),
    "pause_resume": ("Resume", "继续"),
    "pause_quit": ("Quit level", "退出关卡"),
    "pause_quit_title": ("Leave the battle?", "离开战斗？"),
    "pause_quit_text": ("Quit this level? The battle counts as lost.", "确定退出本关吗？本场战斗将算作失败。"),
    "pause_quit_yes": ("Quit", "退出"),
    "pause_quit_no": ("Cancel", "取消"),
    "revive_title": ("Defeated!", "战败！"),
    "results_gold": ("Gold", "金币"),
    "results_darkgold": ("Dark gold", "暗金"),
    "results_captured": ("Captured:", "捕获："),
    "results_none": ("none", "无"),
    "results_quit": ("Quit", "退出"),
    "results_skip": ("Skip", "跳过"),
    "results_next": ("Next", "下一关"),
    "revive_text": ("Your heroes have fallen. Revive them and fight on?", "你的英雄倒下了。复活他们继续战斗吗？"),
    "revive_gems": ("Revive", "复活"),
    "revive_video": ("Watch a video", "观看视频"),
    "revive_giveup": ("Give up", "放弃"),
    # redeem codes
    "CDKey_error1": ("The request failed. Please try again.", "请求失败，请稍后重试。"),
    "CDKey_error2": ("This code has already been used.", "该兑换码已被使用。"),
    "CDKey_error3": ("This code is not valid.", "兑换码无效。"),
    "CDKey_sure": ("Code redeemed! Your reward is on its way.", "兑换成功！奖励已发放。"),
    "error_message": ("Not available right now.", "暂时无法使用。"),
    # popups: alert buttons, the message popup's back button, placeholder screens
    "alert_ok": ("OK", "确定"),
    "alert_cancel": ("Cancel", "取消"),
    "popup_back": ("Back", "返回"),
    "popup_close": ("Close", "关闭"),
    "popup_placeholder_text": ("This screen is on its way.", "该界面即将开放。"),
    "key_store_tab": ("Tab _X_", "分页 _X_"),
    "settings_title": ("Settings", "设置"),
    # the settings popup: its buttons, links and pages
    "settings_achievements": ("Achievements", "成就"),
    "settings_leaderboards": ("Leaderboards", "排行榜"),
    "settings_credits": ("Credits", "制作团队"),
    "settings_credits_title": ("CREDITS", "制作团队"),
    "settings_credits_text": ("Quillmoor\n\nGame design, art and code\nThe Quillmoor team\n\nMusic and sound\n"
                              "The Quillmoor studio\n\nThank you for playing!",
                              "羽沼传说\n\n策划、美术与程序\n羽沼团队\n\n音乐与音效\n羽沼工作室\n\n感谢您的游玩！"),
    "settings_languages": ("Language", "语言"),
    "settings_languages_title": ("LANGUAGE", "语言"),
    "settings_redeem": ("Redeem code", "兑换码"),
    "settings_redeem_title": ("REDEEM CODE", "兑换码"),
    "settings_redeem_hint": ("Tap here and enter your code", "点击此处输入兑换码"),
    "settings_redeem_sure": ("Redeem", "兑换"),
    "settings_contact": ("Customer service QQ: 800 000 000", "客服QQ：800 000 000"),
    "settings_follow": ("Follow us for news and gifts", "关注我们，获取新闻与礼包"),
    "settings_custom_page": ("Help", "帮助"),
    # the shell's test scene (debug builds)
    "shelltest_title": ("Shell test", "界面测试"),
    "shelltest_screen": ("Screen", "界面"),
    "shelltest_popups": ("Popups", "弹窗"),
    "shelltest_book_light": ("Light book", "光明篇"),
    "shelltest_book_dark": ("Dark book", "黑暗篇"),
    "shelltest_answer": ("Alert answer", "提示回答"),
    "shelltest_btn_message": ("Message", "消息"),
    "shelltest_btn_alert": ("Alert", "提示"),
    "shelltest_btn_alert2": ("Alert 2", "提示二"),
    "shelltest_btn_dark": ("Light/Dark", "光明/黑暗"),
    "shelltest_message": ("This level mode is not open yet.", "该关卡模式尚未开放。"),
    "shelltest_alert": ("Another device signed in with this account.", "该账号已在其他设备登录。"),
    "shelltest_tooltip": ("Chest odds", "宝箱概率"),
    # time: days are written as the number, this text and a blank
    "day": ("d", "天"),
    # chest odds tooltip: {0} common, {1} rare, {2} epic, {3} legendary line (empty when 0 %)
    "chestLast_tool_tip": ("{0}\n{1}\n{2}\n{3}", "{0}\n{1}\n{2}\n{3}"),
    "chestLast_tool_tip_0": ("Legendary: {0}%[-]", "传说：{0}%[-]"),
    "chestLast_tool_tip_1": ("Epic: {0}%[-]", "史诗：{0}%[-]"),
    "chestLast_tool_tip_2": ("Rare: {0}%[-]", "稀有：{0}%[-]"),
    "chestLast_tool_tip_3": ("Common: {0}%[-]", "普通：{0}%[-]"),
    # chests page pity hint: the chests still to open, then this text of the guaranteed tier
    "chestLastCommon": (" more for a sure Common", "次后必得普通"),
    "chestLastRare": (" more for a sure Rare", "次后必得稀有"),
    "chestLastEpic": (" more for a sure Epic", "次后必得史诗"),
    "chestLastLegendary": (" more for a sure Legendary", "次后必得传说"),
    # local reminders
    "notification_energy_title": ("Energy is full!", "体力已回满！"),
    "notification_energy_content": ("Your heroes are rested and ready for battle.",
                                    "英雄们休息好了，快来战斗吧！"),
    "notification_gift_title": ("A gift is waiting", "礼物已就绪"),
    "notification_gift_content": ("Your free gift is ready to open.", "免费礼物可以领取了。"),
    "notification_daily_title": ("Daily chest", "每日宝箱"),
    "notification_daily_content": ("Today's chest is ready. Come and claim it!",
                                   "今天的宝箱已经准备好了，快来领取！"),
    "notification_comeback_title": ("We miss you!", "好久不见！"),
    "notification_comeback_content": ("The village needs its heroes. Come back and play!",
                                      "村庄需要英雄们，快回来看看吧！"),
    # confirmation dialogs
    "confirm_quit_title": ("Leaving already?", "要离开了吗？"),
    "confirm_exit": ("Do you want to quit the game?", "确定要退出游戏吗？"),
    "btn_nevermind": ("Stay", "再玩一会"),
    "btn_quit": ("Quit", "退出"),
    "rateus_title": ("Enjoying the adventure?", "喜欢这段冒险吗？"),
    "rateus_subtitle": ("A rating helps the village grow.", "给我们评个分吧，这对我们帮助很大。"),
    "btn_rateus": ("Rate", "去评分"),
    "btn_never": ("No thanks", "不了，谢谢"),
    # shop bundles (figurine bundles use the index of the hero tier below Common)
    "shop_bundle_0": ("Common Hero Bundle", "普通英雄礼包"),
    "shop_bundle_1": ("Rare Hero Bundle", "稀有英雄礼包"),
    "shop_bundle_2": ("Epic Hero Bundle", "史诗英雄礼包"),
    "shop_bundle_3": ("Legendary Hero Bundle", "传说英雄礼包"),
    "dark_shop_bundle_0": ("Dark Common Bundle", "暗黑普通礼包"),
    "dark_shop_bundle_1": ("Dark Rare Bundle", "暗黑稀有礼包"),
    "dark_shop_bundle_2": ("Dark Epic Bundle", "暗黑史诗礼包"),
    "dark_shop_bundle_3": ("Dark Legendary Bundle", "暗黑传说礼包"),
    "shop_bundle_starter": ("Starter Pack", "新手礼包"),
    "dark_shop_bundle_starter": ("Dark Starter Pack", "暗黑新手礼包"),
}

COLOUR_TEXTS = {"Red": ("Red", "红色"), "Yellow": ("Yellow", "黄色"), "Blue": ("Blue", "蓝色"),
                "Purple": ("Purple", "紫色"), "Green": ("Green", "绿色"), "Pink": ("Heart", "红心")}
# The battle's big letter-by-letter texts (shown in upper case where the code says so).
# Each letter is a pooled object of its own, so keep them short (23 characters at most).
BATTLE_TEXTS = {
    "level_clearwave": ("Wave cleared", "波次完成"),
    "level_youwin": ("Victory", "胜利"),
    "arena_level_beat": ("Arena won", "竞技场胜利"),
    "level_defeated": ("Defeated", "战败"),
    "level_revived": ("Revived", "复活"),
    # hero skill names, by colour
    "skill_red": ("Firestorm", "烈焰风暴"),
    "skill_yellow": ("Thunderbolt", "雷霆一击"),
    "skill_blue": ("Tidal wave", "巨浪滔天"),
    "skill_green": ("Stunning blow", "眩晕重击"),
    "skill_purple": ("Healing light", "治愈之光"),
}
# Combo greetings, weakest first, four to a band of combo counts (a count of 4 draws from
# the first four, 5 from the next four ...; the last key is the top greeting).
COMBO_GREETINGS = [
    ("Nice", "不错"), ("Good", "很好"), ("Neat", "漂亮"), ("Cool", "酷"),
    ("Great", "厉害"), ("Sweet", "真棒"), ("Super", "超棒"), ("Wow", "哇哦"),
    ("Awesome", "太棒了"), ("Amazing", "惊人"), ("Brilliant", "精彩"), ("Splendid", "绝妙"),
    ("Superb", "卓越"), ("Fantastic", "奇妙"), ("Marvellous", "了不起"), ("Tremendous", "非凡"),
    ("Incredible", "难以置信"), ("Spectacular", "叹为观止"), ("Phenomenal", "登峰造极"),
    ("Unbelievable", "不可思议"),
    ("Legendary", "传奇"), ("Unstoppable", "势不可挡"), ("Godlike", "超神"),
]
# The battle's opening and wave titles ("levelLabel" + " " + level, "level_wave" + " " + w +
# " / " + n; the arena's title and subtitle are shown in upper case). The stage names are
# keys too (the level title's subtitle).
INTRO_TEXTS = {
    "levelLabel": ("Level", "关卡"),
    "level_wave": ("Wave", "波次"),
    "level_finalwave": ("Final wave", "最终波次"),
    "arena_stage": ("Floor", "层"),
    "arena_name": ("Arena", "竞技场"),
    "market_collect": ("Collect", "领取"),
    "arena_enter": ("Enter", "进入"),
    "arena_play": ("Play", "开始"),
    "arena_shop": ("Shop", "商店"),
    "arena_team": ("Team", "队伍"),
    "btn_done": ("Done", "完成"),
    # enemy skill titles, by family
    "skill_blob": ("Slime Splash", "黏液飞溅"),
    "skill_mushroom": ("Spore Cloud", "孢子云"),
    "skill_snake": ("Venom Bite", "毒牙"),
    "skill_bee": ("Stinger", "毒刺"),
    "skill_spider": ("Web Trap", "蛛网陷阱"),
    "skill_crab": ("Pincer Grip", "钳击"),
    "skill_fish": ("Tail Slap", "甩尾"),
    "skill_octopus": ("Ink Blast", "喷墨"),
    "skill_rat": ("Gnaw", "啃咬"),
    "skill_ox": ("Stampede", "狂奔"),
    "skill_dragon": ("Fire Breath", "龙息"),
    "skill_ermine": ("Frost Fang", "霜牙"),
    "skill_hare": ("Quick Kick", "飞踢"),
    "skill_bossmush": ("Royal Spores", "王者孢子"),
    "skill_bossturtle": ("Shell Quake", "龟壳震地"),
    "skill_bosspenguin": ("Blizzard", "暴风雪"),
}
CLASS_TEXTS = {"Royal": ("Royal", "皇家"), "Pirate": ("Pirate", "海盗"), "Samurai": ("Samurai", "武士"),
               "Winter": ("Winter", "冰雪"), "Undead": ("Undead", "亡灵"), "Nomad": ("Nomad", "游牧")}
SPIRIT_TEXTS = [("Dewdrop", "露珠"), ("Glimmer", "微光"), ("Brightwing", "亮翼"),
                ("Moonpetal", "月瓣"), ("Starbloom", "星花"), ("Dawnheart", "晨心")]
STAGE_TEXTS = {"Forest": ("Forest", "森林"), "Beach": ("Beach", "海滩"), "Mountains": ("Mountains", "山脉"),
               "Snow": ("Snow", "雪原"), "Swamp": ("Swamp", "沼泽"), "Desert": ("Desert", "沙漠")}
# Stall names: what each enemy kind's stall sells.
STALL_TEXTS = {
    "Blob": ("Jelly Stand", "果冻摊"), "Mushroom": ("Mushroom Soup", "蘑菇汤铺"),
    "Snake": ("Noodle Nook", "面条小馆"), "Bee": ("Honey Hut", "蜂蜜小屋"),
    "Spider": ("Silk Shop", "丝绸店"), "Crab": ("Crab Shack", "螃蟹小屋"),
    "Shell": ("Pearl Booth", "珍珠摊"), "Fish": ("Fish Fry", "炸鱼铺"),
    "Turtle": ("Tea Terrace", "龟茶台"), "Octopus": ("Ink Stall", "墨汁摊"),
    "Rat": ("Cheese Cart", "奶酪车"), "Sheep": ("Wool Works", "羊毛坊"),
    "Monkey": ("Banana Bar", "香蕉吧"), "Ox": ("Mill House", "磨坊"),
    "Dragon": ("Spice Dragon", "香料龙铺"), "Owl": ("Book Nook", "书屋"),
    "Ermine": ("Fur Traders", "皮草商"), "Penguin": ("Ice Cream Cart", "冰淇淋车"),
    "Hare": ("Carrot Cakes", "胡萝卜蛋糕"), "Reindeer": ("Sleigh Rides", "雪橇铺"),
    "Snail": ("Slow Bakery", "慢慢面包房"), "Butterfly": ("Flower Stand", "花摊"),
    "Croc": ("Swamp Grill", "沼泽烧烤"), "Frog": ("Lily Lemonade", "荷叶柠檬水"),
    "Bat": ("Night Market", "夜市"), "Stego": ("Fossil Finds", "化石铺"),
    "Tricera": ("Horn Smithy", "角铁匠铺"), "Ptero": ("Sky Post", "天空邮局"),
    "Brach": ("Leafy Greens", "鲜叶菜铺"), "Raptor": ("Claw Jerky", "爪子肉干"),
}
# The village stalls: the stall panel, its signs and the stall popup's two faces.
STALL_SCREEN_TEXTS = {
    "beat_chapter": ("Beat the boss of _X_ _Y_", "击败_X_ _Y_的首领"),
    "in_dark_mode": ("in dark mode", "（黑暗模式）"),
    "stall_pop_min": ("min", "分钟"),
    "shop_levelreq": ("Required level:", "需要等级："),
    "stall_collect": ("Collect!", "收取！"),
    "stall_unlock1": ("You beat the boss! Its stall is yours now.", "你打败了首领！这个摊位归你了。"),
    "stall_unlock2": ("Let me wake it up with a little magic...", "让我用一点魔法唤醒它……"),
    "stall_unlock3": ("There! Tap the stall to open it.", "好了！点击摊位开张吧。"),
    "stall_closed": ("Closed", "休息中"),
    "stall_ready": ("Ready!", "可开张！"),
    "stall_upgrade": ("Upgrade", "升级"),
    "stall_next_star": ("Next star", "下一颗星"),
    "stall_fully_upgraded": ("Fully upgraded", "已满级"),
    "stall_earnings": ("Earnings", "收益"),
    "stall_duration": ("Sale time", "营业时间"),
    "stall_to_open": ("To open", "开张所需"),
    "stall_ingredients": ("Ingredients", "食材"),
    "stall_evo_drop": ("Drops", "掉落"),
}
# The hero screens: the team editor's title, stats panel and buttons.
HEROES_TEXTS = {
    "level_team": ("Your Team", "我的队伍"),
    "level_team_arena": ("Arena Team", "竞技场队伍"),
    "team_power": ("Team power", "队伍战力"),
    "team_no_more_heroes": ("Every hero you own is in the team.", "所有英雄都已上阵。"),
    "team_confirm": ("Confirm", "确认"),
    "team_close": ("Close", "关闭"),
}
# The hero screens of growth: the roster, hero details, level-up, unlock, evolution, the
# spirit and the class amulets (shared button words included: other screens may use them).
HERO_GROWTH_TEXTS = {
    "btn_back": ("Back", "返回"),
    "btn_continue": ("Continue", "继续"),
    "btn_levelup": ("Level Up", "升级"),
    "btn_unlock": ("Unlock", "解锁"),
    "btn_evolve": ("Evolve", "进化"),
    "btn_breakthrough": ("Break Through", "突破"),
    "heroes_title": ("Heroes", "英雄"),
    "heroes_title_dark": ("Dark Heroes", "暗黑英雄"),
    "heroes_desc": ("Tap a hero to see it grow.", "点击英雄查看培养。"),
    "heroes_desc_dark": ("The heroes of the dark book.", "暗黑之书的英雄。"),
    "heroes_spirit": ("Spirit", "精灵"),
    "heroes_bonds": ("Bonds", "羁绊"),
    "heroes_level": ("Level", "等级"),
    "heroes_power": ("Power", "战力"),
    "heroes_attack": ("Attack", "攻击"),
    "heroes_recovery": ("Healing", "回复"),
    "heroes_health": ("Health", "生命"),
    "heroes_levelmax": ("Max level", "等级上限"),
    "heroes_levelreq": ("Level required:", "需要等级："),
    "heroes_levelcur": ("Current level:", "当前等级："),
    "heroes_levelmaxed": ("Level maxed", "等级已满"),
    "heroes_maxstars": ("All stars!", "星级已满！"),
    "heroes_leader_skill": ("Leader skill", "队长技能"),
    "heroes_battle_skill": ("Battle skill", "战斗技能"),
    "heroes_figs": ("Figurines", "雕像"),
    "unlocked": ("Unlocked!", "已解锁！"),
    "xp_pop_level": ("Level", "等级"),
    "tier_common": ("Common", "普通"),
    "tier_rare": ("Rare", "稀有"),
    "tier_epic": ("Epic", "史诗"),
    "tier_legendary": ("Legendary", "传说"),
    "sell_tokens": ("Sell tokens", "出售代币"),
    "amulet_maxed": ("Fully upgraded", "已满级"),
    "spirit_maxed": ("The spirit is at its highest level.", "精灵已达最高等级。"),
    # the hero bonds: the list's unlocked count, each bond's title, a level's line and the tip
    "unLock": ("Unlocked", "已解锁"),
    "fetter1": ("Forest Friends", "森林之友"),
    "fetter2": ("Tide Callers", "唤潮者"),
    "fetter3": ("Mountain Oath", "山岳之誓"),
    "fetter4": ("Frost Pact", "霜之契约"),
    "fetter5": ("Marsh Wardens", "沼泽守卫"),
    "fetter6": ("Desert Winds", "沙漠之风"),
    "fetter7": ("Old Comrades", "昔日战友"),
    "fetter8": ("Star Seekers", "寻星者"),
    "fetterLvLabel": ("All heroes at level {0}", "全部英雄达到{0}级"),
    "fetterInfoLabel": ("Light heroes: ", "光明英雄："),
    "fetter_activate": ("Activate", "激活"),
    "fettertips": ("A bond joins a few heroes. When every hero of a bond has reached a bond level's hero level, "
                   "activate that level: its bonus goes to every light hero, for good.",
                   "羁绊由几位英雄组成。当羁绊中的每位英雄都达到某一羁绊等级所需的英雄等级时，即可激活该等级：其加成永久作用于所有光明英雄。"),
    "rune": ("Rune", "符文"),
    "spirite_tips": ("The spirit adds its attack, healing and health to every light hero. "
                     "Level it up with gold and spirit rain; a breakthrough level is bought on its own.",
                     "精灵会把它的攻击、回复和生命加到每位光明英雄身上。用金币和精灵之雨升级；突破等级需单独购买。"),
    "finder_pop_youhave": ("You have:", "拥有："),
    "evo_tooltip": ("Stalls make evo materials as they serve.", "摊位营业时会产出进化材料。"),
}
CHAPTER_WORDS = [("Outskirts", "外围"), ("Trail", "小径"), ("Hollow", "深处"), ("Heights", "高地"),
                 ("Heart", "核心")]

# ---- Results and rewards: the results popup, prize cards, the XP level-up panel, the
# energy panel, the offer reward popup and the hourly gift (their own block) ----
# prize card titles: the Enums.ItemType member names (the code writes them in capitals)
RESULTS_ITEM_TITLES = {
    "Token": ("Token", "碎片"), "Gold": ("Gold", "金币"), "Gems": ("Gems", "宝石"), "XP": ("XP", "经验"),
    "Bubble": ("Bubbles", "泡泡"), "Spice": ("Spice", "香料"), "Figurine": ("Figurine", "雕像"), "Key": ("Key", "钥匙"),
    "ArenaCoins": ("Arena coins", "竞技币"), "ArenaChest": ("Arena chest", "竞技宝箱"), "Evo": ("Evo", "进化材料"),
    "Bundle": ("Bundle", "礼包"), "Material": ("Material", "材料"), "DarkGold": ("Dark gold", "暗金"),
    "DarkKey": ("Dark key", "暗之钥匙"), "GemKey": ("Gem key", "宝石钥匙"), "SuperGemKey": ("Super key", "超级钥匙"),
    "DarkGemKey": ("Dark gem key", "暗之宝石钥匙"), "DarkSuperGemKey": ("Dark super key", "暗之超级钥匙"),
    "RMB": ("Pay", "充值"), "SpriterRain": ("Spirit rain", "精灵雨"),
}
# spice names (the member name without "ingredient_NN_") and gemstone names (from its 13th
# character, first letter upper-cased)
RESULTS_ITEM_NAMES = {
    "Basil": ("Basil", "罗勒"), "Chili": ("Chili", "辣椒"), "Cinnamon": ("Cinnamon", "肉桂"), "Garlic": ("Garlic", "大蒜"),
    "Sage": ("Sage", "鼠尾草"), "Ginger": ("Ginger", "生姜"), "Lemon": ("Lemon", "柠檬"), "Lemongrass": ("Lemongrass", "香茅"),
    "Lime": ("Lime", "青柠"), "Nutmeg": ("Nutmeg", "肉豆蔻"), "Coriander": ("Coriander", "香菜"), "Goji": ("Goji", "枸杞"),
    "Onion": ("Onion", "洋葱"), "Salt": ("Salt", "盐"), "Vanilla": ("Vanilla", "香草"), "Cloves": ("Cloves", "丁香"),
    "Cocoa": ("Cocoa", "可可"), "Pepper": ("Pepper", "胡椒"), "Saffron": ("Saffron", "藏红花"), "Star": ("Star anise", "八角"),
    "Cloudberry": ("Cloudberry", "云莓"), "Curry": ("Curry", "咖喱"), "Greenchilli": ("Green chilli", "青辣椒"),
    "Wasabi": ("Wasabi", "芥末"),
    "Aquamarine": ("Aquamarine", "海蓝宝"), "Diamond": ("Diamond", "钻石"), "Emerald": ("Emerald", "祖母绿"),
    "Opal": ("Opal", "蛋白石"), "Tigerseye": ("Tiger's eye", "虎眼石"), "Amber": ("Amber", "琥珀"),
    "Amethyst": ("Amethyst", "紫水晶"), "Malachite": ("Malachite", "孔雀石"), "Moonstone": ("Moonstone", "月光石"),
    "Ruby": ("Ruby", "红宝石"), "Ametrine": ("Ametrine", "紫黄晶"), "Onyx": ("Onyx", "缟玛瑙"), "Pearl": ("Pearl", "珍珠"),
    "Rosequartz": ("Rose quartz", "粉晶"), "Turquoise": ("Turquoise", "绿松石"),
}
RESULTS_TEXTS = {
    "Owned": ("Owned", "拥有"),
    "Tokens": ("Tokens", "碎片"),
    "chest_key": ("Chest key", "宝箱钥匙"),
    "arena_coins": ("Arena coins", "竞技币"),
    "results_tap": ("Tap to continue", "点击继续"),
    "results_defeat_hint": ("Grow stronger and try again:", "变得更强，再来一次："),
    "results_lowstars_hint": ("More stars with a stronger team:", "队伍更强，星星更多："),
    "results_go_heroes": ("Heroes", "英雄"),
    "results_go_map": ("Map", "地图"),
    "results_go_chests": ("Chests", "宝箱"),
    "results_go_spirit": ("Spirit", "精灵"),
    "results_go_bonds": ("Bonds", "羁绊"),
    "results_energy_title": ("More energy", "补充体力"),
    "results_watch_video": ("Video", "看视频"),
    "results_share": ("Share", "分享"),
    "btn_close": ("Close", "关闭"),
    "btn_collect": ("Collect", "领取"),
    # the video line reads: text + "(" + videos today + "/" + daily limit + ")" + "timer"
    "free_energyVideo": ("Free energy videos ", "免费体力视频"),
    "timer": (" today", "次/天"),
    "error_DailyLimitMax": ("No more videos today", "今日次数已用完"),
    # the XP level-up panel: _X_ is the bonus in percent, or the gems
    "xp_pop_levelup": ("Level up!", "升级！"),
    # the hourly gift
    "gift_pop_title": ("Free gift", "免费礼物"),
    "gift_pop_key": ("A chest key", "一把宝箱钥匙"),
    "gift_pop_stamina": ("Energy", "体力"),
    "gift_pop_next": ("Next gift in", "下次礼物"),
}
# offer reward titles: the gift kind's member name + "Gift" (the card gifts and the pass and
# fund claims have one title; the packs with a row id in their key fall back to these)
RESULTS_GIFT_TITLES = {
    "FirstPayGift": ("First purchase gift", "首充礼包"), "TotalPayGift": ("Spending reward", "累充奖励"),
    "OnLineGift": ("Online reward", "在线奖励"), "DailyTimePayGift": ("Daily pack", "每日礼包"),
    "MonthCardPayGift": ("Month card", "月卡"), "WeekCardPayGift": ("Week card", "周卡"),
    "FreeCardGetGift": ("Free card reward", "免费卡奖励"), "MonthDailyCardGetGift": ("Month card reward", "月卡每日奖励"),
    "WeekDailyCardGetGift": ("Week card reward", "周卡每日奖励"), "FreeCDKeyGift": ("Redeem code reward", "兑换码奖励"),
    "GoldGradePayGift": ("Gold pack", "金币礼包"), "EvoGradePayGift": ("Evolution pack", "进化礼包"),
    "SpriterRainPayGift": ("Spirit rain pack", "精灵雨礼包"), "PassPayGift": ("Battle pass reward", "通行证奖励"),
    "GrowthFundGift": ("Growth fund reward", "成长基金奖励"),
}


# The lobby: the bottom bar, the light/dark switch's tickers, the daily chest, the XP popups,
# the tip strip and the island map's stand-in.
LOBBY_TEXTS = {
    "lobby_btn_play": ("Play", "开始"),
    # the lobby's offer grids: button captions (shown with the Chinese texts) and the
    # ShootUp button's line for gift 1 .. 5
    "offer_btn_passpay": ("Pass", "通行证"),
    "offer_btn_cardpay": ("Cards", "月卡"),
    "offer_btn_keystore": ("Keys", "钥匙商店"),
    "offer_btn_stagepay": ("Packs", "关卡礼包"),
    "offer_btn_growthfund": ("Fund", "成长基金"),
    "offer_btn_shootup": ("Star-up", "升星礼包"),
    "offer_btn_totalpay": ("Rewards", "累充奖励"),
    "offer_btn_timegift": ("Limited", "限时礼包"),
    "ShootUp1": ("1 star", "1星"),
    "ShootUp2": ("2 stars", "2星"),
    "ShootUp3": ("3 stars", "3星"),
    "ShootUp4": ("4 stars", "4星"),
    "ShootUp5": ("5 stars", "5星"),
    "lobby_btn_heroes": ("Heroes", "英雄"),
    "lobby_btn_shop": ("Shop", "商店"),
    "lobby_btn_chests": ("Chests", "宝箱"),
    "lobby_btn_settings": ("Settings", "设置"),
    "darkmode_ticker_dark": ("Dark mode", "黑暗模式"),
    "darkmode_ticker_light": ("Light mode", "光明模式"),
    "daily_title": ("Daily chest", "每日宝箱"),
    "daily_question": ("Open it in which world?", "在哪个世界开启？"),
    "daily_light": ("Light", "光明"),
    "daily_dark": ("Dark", "黑暗"),
    "btn_open": ("Open", "开启"),
    "xp_pop_title": ("Your level", "你的等级"),
    "xp_pop_atkbonus": ("hero attack", "英雄攻击"),
    "xp_pop_atkdesc2": ("Every hero strikes _X_% harder.", "所有英雄攻击提升_X_%。"),
    "xp_pop_stamina": ("Energy cap", "体力上限"),
    "xp_pop_extradesc": ("_X_ gems, a key and a full energy bar", "_X_宝石、一把钥匙和满体力"),
    "xp_pop_next": ("Each level up gives:", "每次升级获得："),
    "tip_doubledamage": ("Match five tiles at once to deal double damage!", "一次消除五个方块可造成双倍伤害！"),
    "tip_targeting": ("Tap an enemy to make your heroes attack it first.", "点击敌人，让英雄优先攻击它。"),
    "tip_xp": ("Win battles to earn XP and raise your level.", "赢得战斗获得经验，提升等级。"),
    "tip_leader": ("The first hero of your team is its leader and boosts the others.",
                   "队伍中的第一位英雄是队长，可以提升其他英雄。"),
    "tip_stars": ("Win with fewer turns to earn all three stars.", "用更少的回合获胜，赢得三颗星。"),
    # the island map: level details sub-title ("level_level" n " - " "level_chapter2" c), page
    # titles ("level_chapter" n), the boss goal of a locked chapter (_X_ the previous chapter)
    "level_level": ("Level", "关卡"),
    "level_chapter": ("Chapter", "章节"),
    "level_chapter2": ("Chapter", "章节"),
    "chapter_boss": ("Beat the boss of chapter _X_", "击败第_X_章的首领"),
    "locked": ("Locked", "未解锁"),
    "level_levelselect": ("Select", "选择"),
}


# The offer popups: captions of the card popup and the free-claim caption of every offer.
# The item info popup: the names of random items and coins, and one description per kind
# for the "item" + catalogue id texts (ITEM_DESCRIPTIONS, filled per item by build()).
# (randomToken, randomFig and the coin names come with the key store's texts.)
ITEM_INFO_TEXTS = {
    "randomSpics": ("Random spice", "随机香料"),
    "randomMaterial": ("Random gemstone", "随机宝石"),
}
ITEM_DESCRIPTIONS = {
    "Token": ("Tokens level up a hero: collect them to make the hero stronger.", "代币用于提升英雄等级，收集它们让英雄更强。"),
    "Gold": ("Coins for hero levels, evolutions and the village's stalls.", "金币用于英雄升级、进化和村庄摊位。"),
    "Gems": ("Gems buy chests, energy and the shop's best goods.", "宝石可购买宝箱、体力和商店里的好东西。"),
    "XP": ("Experience raises your level and unlocks new places.", "经验提升你的等级，解锁新的地方。"),
    "Bubble": ("A captured enemy that joins your collection.", "被捕获的敌人，加入你的收藏。"),
    "Spice": ("A spice the stalls need for their upgrades.", "摊位升级所需的香料。"),
    "Figurine": ("A figurine unlocks its hero, or adds stars once unlocked.", "手办可解锁英雄，已解锁时提升星级。"),
    "Key": ("Keys open the chests of the light world.", "钥匙可打开光明世界的宝箱。"),
    "Energy": ("Energy is spent to play a level.", "挑战关卡需要消耗体力。"),
    "ArenaCoins": ("Arena coins buy goods in the arena's shop.", "竞技场币可在竞技场商店购物。"),
    "ArenaChest": ("A chest won in the arena.", "竞技场赢得的宝箱。"),
    "Evo": ("An evolution material that evolves heroes of its colour.", "进化材料，用于进化同色英雄。"),
    "Bundle": ("A bundle of several rewards.", "包含多种奖励的礼包。"),
    "Material": ("A gemstone for your heroes' amulets.", "用于英雄护符的宝石。"),
    "DarkGold": ("Coins of the dark world.", "暗黑世界的金币。"),
    "DarkKey": ("Keys open the chests of the dark world.", "钥匙可打开暗黑世界的宝箱。"),
    "None": ("", ""),
    "GemKey": ("A gem key opens a gem chest.", "宝石钥匙可打开宝石宝箱。"),
    "SuperGemKey": ("A super gem key opens a super gem chest.", "超级宝石钥匙可打开超级宝石宝箱。"),
    "DarkGemKey": ("A gem key of the dark world.", "暗黑世界的宝石钥匙。"),
    "DarkSuperGemKey": ("A super gem key of the dark world.", "暗黑世界的超级宝石钥匙。"),
    "RMB": ("Money.", "人民币。"),
    "SpriterRain": ("Spirit essence that raises your spirit's level.", "提升精灵等级的精灵精华。"),
}

OFFER_POPUP_TEXTS = {
    "getReward": ("Claim", "领取"), "daytitle": (" days", "天"),
    "CardPayTitle": ("Daily cards", "每日卡"), "MonthCardTitle": ("Month card", "月卡"),
    "WeekCardTitle": ("Week card", "周卡"), "FreeCardTitle": ("Free card", "免费卡"),
    "card_buy_gems": ("Gems at once", "立即获得钻石"), "card_daily_gems": ("Gems every day", "每日钻石"),
    "card_claim": ("Claim", "领取"), "card_claimed": ("Claimed", "已领取"),
    "card_free_caption": ("Free gems every day", "每天免费钻石"),
    "MonthCard_info": ("Videos skipped while active", "生效期间免看广告"),
    "WeekCard_info": ("A daily gem claim for 30 days", "30天每日领取钻石"),
    "FreeCard_info": ("Open to everyone once a day", "每人每天一次"),
    "month_ad_text": ("Month card holders skip every video. Get the month card?", "月卡玩家免看广告，是否开通月卡？"),
    "month_pass_level_text": ("Month card holders can skip any level. Get the month card in the lobby's offers.",
                              "月卡玩家可跳过任意关卡，可在大厅的礼包中开通月卡。"),
    "month_ad_go": ("Month card", "开通月卡"), "month_ad_cancel": ("Watch video", "观看视频"),
    "first_pay_go": ("To the gems", "前往充值"),
    "superLabel": ("A hero of the ", "一名"), "suwarriorLabel": (" class", "职业英雄"),
}


# The key store: its title, tabs, buttons and period captions, the reward captions of its cards
# and the pack titles ("KeyStorePayGift" + the pack's text number).
KEY_STORE_TEXTS = {
    "KeyStorePayTitle": ("Key store", "钥匙商店"),
    "KeyStoreDayTab": ("Daily", "每日"), "KeyStoreWeekTab": ("Weekly", "每周"), "KeyStoreMonthTab": ("Monthly", "每月"),
    "KeyStoreSoldOut": ("Sold out", "已售罄"), "KeyStoreFree": ("Free", "免费"),
    "KeyStoreDayEnds": ("Daily packs renew in", "每日礼包刷新倒计时"),
    "KeyStoreWeekEnds": ("Weekly packs renew in", "每周礼包刷新倒计时"),
    "KeyStoreMonthEnds": ("Monthly packs renew in", "每月礼包刷新倒计时"),
    "randomToken": ("Random tokens", "随机代币"), "chest_gold": ("Gold", "金币"),
    "chest_gold_dark": ("Dark gold", "黑暗金币"), "Materials": ("Materials", "材料"), "Spices": ("Spices", "香料"),
    "randomFig": ("Random figurine", "随机手办"),
}
for _n in range(1, 25):
    _period = ("Daily", "每日") if _n <= 6 else (("Weekly", "每周") if _n <= 12 else ("Monthly", "每月"))
    KEY_STORE_TEXTS["KeyStorePayGift%d" % _n] = ("%s pack %d" % (_period[0], (_n - 1) % 6 + 1 if _n <= 12 else _n - 12),
                                                 "%s礼包%d" % (_period[1], (_n - 1) % 6 + 1 if _n <= 12 else _n - 12))


# The time-limited gift carousel: each page's gift name and the caption of its time left.
TIME_GIFT_TEXTS = {
    "TimeGiftGold": ("Gold rush", "金币特惠"), "TimeGiftEvo": ("Evolution boost", "进化特惠"),
    "TimeGiftSpirit": ("Spirit rain", "灵雨特惠"), "TimeGiftEndsIn": ("Offer ends in", "剩余时间"),
}
TIME_GIFT_TEXTS.update({
    # The hero star-up gift: its first gift's title, the title of the later ones ({0} the
    # hero, {1} the stars) and the discount tip.
    "ShootUpFirstTitle": ("First purchase gift", "首充礼包"), "shootupframe": ("{0} to {1} stars", "{0}升至{1}星"),
    "countOff": ("value", "超值"),
})
# The stage packs' titles ("StagePayGift" + the pack id).
for _n in range(1, 9):
    TIME_GIFT_TEXTS["StagePayGift%d" % _n] = ("Stage pack %d" % _n, "关卡礼包%d" % _n)
# The new-user packs' titles ("NewUserGift" + the pack id), the timed gift's title and the
# daily pack's hint beside Buy.
for _n in range(1, 4):
    TIME_GIFT_TEXTS["NewUserGift%d" % _n] = ("New player pack %d" % _n, "新手礼包%d" % _n)
TIME_GIFT_TEXTS.update({
    "GiftTimePayGift1": ("Limited-time pack", "限时礼包"),
    "daily_pack_tip": ("One pack a day", "每日限购一次"),
})
# The battle pass and its purchase sheet: titles, buttons and the reward names of the sheet
# (the gold, spice and material names are the key store's).
PASS_POPUP_TEXTS = {
    "PassPayTitle": ("Battle pass", "通行证"),
    "passPayLabel_btn": ("Pass", "通行证"), "secpassPayLabel_btn": ("Super pass", "高级通行证"),
    "pass_bought": ("Bought", "已购买"), "pass_claim_all": ("Claim all", "全部领取"),
    "pass_free": ("Free", "免费"), "pass_levels": ("Levels", "关卡"),
    "pass_sheet_note": ("Every reward of the tier in this chapter", "本章此档位的全部奖励"),
    "chest_figurines": ("Figurines", "雕像"),
}


# The growth funds: the title format with the fund's and the currency's names, the funds'
# names and the two tiers' column heads (the free, bought and claim-all texts are the pass's).
FUND_POPUP_TEXTS = {
    "GrowthFundTitle": ("{0}: {1} at every level", "{0}：每级领取{1}"),
    "GrowthFund": ("Gem fund", "宝石基金"), "GoldFund": ("Gold fund", "金币基金"),
    "DarkGoldFund": ("Dark gold fund", "暗金基金"),
    "fund_sheet_note": ("Every reward of the tier in this fund", "本基金此档位的全部奖励"),
    "total_pay_note": ("Rewards for everything you spend", "累计充值即可领取"),
    "total_pay_go": ("Top up", "去充值"),
    "fund_level": ("XP level", "等级"), "fund_cheap": ("Basic", "基础"), "fund_expensive": ("Deluxe", "豪华"),
}


SHOP_TEXTS = {
    "confirm_notenoughDew": ("Not enough spirit rain", "灵雨不足"),
    "stam_pop_title": ("Out of energy", "体力不足"),
    "stam_pop_largepot": ("Large potion", "大体力药水"),
    "stam_pop_tinypot": ("Small potion", "小体力药水"),
    "to_levelup": ("Tokens to level up:", "升级所需代币："),
    "to_unlock": ("Figurines to unlock:", "解锁所需雕像："),
    "level_reward": ("Energy:", "体力："),
    "confirm_gemtitle": ("Not enough gems", "宝石不足"),
    "confirm_gemdesc": ("Get more gems in the shop.", "去商店获取更多宝石。"),
    "btn_getsome": ("Get some", "去获取"),
    "btn_cancel": ("Cancel", "取消"),
    "confirm_notenoughdarkgold": ("Not enough dark gold", "暗金不足"),
    "confirm_missingdarkgold": ("Missing dark gold", "缺少的暗金"),
    "confirm_notenoughgold": ("Not enough gold", "金币不足"),
    "confirm_purchasesuccess": ("Purchase complete", "购买成功"),
    "confirm_gemsuccessful": ("You received _X_ gems!", "你获得了_X_颗宝石！"),
    "confirm_bundle_successful": ("Your bundle has arrived!", "礼包已到账！"),
    "confirm_buy": ("Buy", "购买"),
    "confirm_gotoshop": ("Buy", "购买"),
    "shop_gold_pouch": ("Pouch of gold", "一袋金币"),
    "shop_gold_bucket": ("Bucket of gold", "一桶金币"),
    "shop_gold_wagon": ("Wagon of gold", "一车金币"),
    "dark_shop_gold_pouch": ("Pouch of dark gold", "一袋暗金"),
    "dark_shop_gold_bucket": ("Bucket of dark gold", "一桶暗金"),
    "dark_shop_gold_wagon": ("Wagon of dark gold", "一车暗金"),
    "confirm_gotostore": ("To the chests", "前往宝箱"),
    "confirm_notenough": ("Not enough", "不足："),
    "confirm_openchests": ("Open chests to find more", "开启宝箱获得更多"),
    "sell": ("Sell", "出售"),
    "sell_for": ("Sell for", "售价"),
    "min_remaining": ("min left", "分钟剩余"),
    "sec_remaining": ("s left", "秒剩余"),
    "confirm_speedup": ("Finish the sale now?", "立即完成售卖？"),
    "arena_not_enough": ("A key is missing", "缺少钥匙"),
    "arena_not_enough_plural": ("Keys are missing", "缺少多把钥匙"),
    "next_arena_key": ("Next key in", "下一把钥匙"),
    "arena_cooldown": ("The arena is resting", "竞技场休整中"),
    "arena_next": ("Opens again in", "再次开放"),
    "confirm_missingevos": ("Missing evos", "缺少的进化材料"),
    "confirm_notenoughevos": ("Not enough evos", "进化材料不足"),
    "confirm_notenoughmaterials": ("Not enough materials", "材料不足"),
    "confirm_missingmaterials": ("Missing materials", "缺少的材料"),
    "confirm_notenoughspices": ("Not enough spices", "香料不足"),
    "confirm_missingspices": ("Missing spices", "缺少的香料"),
    "confirm_chaptercomplete": ("Chapter complete!", "章节完成！"),
    "confirm_gemreward": ("Gem reward", "宝石奖励"),
    "confirm_3stars": ("Three stars on every level", "每关三星"),
    "shop_gems_page": ("Gems", "宝石"),
    "chest_treasure_title": ("Golden chest", "黄金宝箱"),
    "chest_magic_title": ("Magic chest", "魔法宝箱"),
    "chest_mystic_title": ("Mystic chest", "神秘宝箱"),
    "dark_chest_treasure_title": ("Dark golden chest", "暗黑黄金宝箱"),
    "dark_chest_magic_title": ("Dark magic chest", "暗黑魔法宝箱"),
    "dark_chest_mystic_title": ("Dark mystic chest", "暗黑神秘宝箱"),
    "shop_gem_pile": ("Pile of gems", "一堆宝石"),
    "shop_gem_pouch": ("Pouch of gems", "一袋宝石"),
    "shop_gem_bucket": ("Bucket of gems", "一桶宝石"),
    "shop_gem_barrel": ("Barrel of gems", "一桶宝石"),
    "shop_gem_crate": ("Crate of gems", "一箱宝石"),
    "shop_gem_wagon": ("Wagon of gems", "一车宝石"),
    "shop_market_page": ("Market", "集市"),
    "shop_coins_page": ("Gold", "金币"),
    "shop_bundles_page": ("Bundles", "礼包"),
    "shop_market_left": ("left", "剩余"),
    "shop_market_item": ("Key", "钥匙"),
    "shop_market_soldout": ("Sold out", "已售罄"),
    "shop_market_newitems": ("New goods in", "新货物"),
    "shop_market_locked": ("Unlocks at level", "解锁等级"),
    "xp_pop_key": ("Golden chest key", "黄金宝箱钥匙"),
    "shop_gem_save": ("Save", "节省"),
    "limited_time_offer": ("Limited time offer", "限时优惠"),
    "already_purchased": ("Purchased", "已购买"),
    "bundle_next": ("Next bundle in", "下个礼包"),
    "sale_ends": ("Ends in", "剩余时间"),
    "not_enought_goto": ("Not enough {0}? Try one of these:", "{0}不足？试试这些："),
    "not_enought_fillup_gold_0": ("Pay the rest in gems", "用宝石补足"),
    "not_enought_fillup_gold_1": ("Buy gold in the shop", "去商店购买金币"),
    "not_enought_fillup_gold_2": ("Back to the village", "返回村庄"),
    "not_enought_fillup_gold_3": ("Get the growth fund", "购买成长基金"),
    "not_enought_fillup_gold_4": ("Sweep cleared levels", "扫荡已通关卡"),
    "not_enought_fillup_spiritRain_0": ("Pay the rest in gems", "用宝石补足"),
    "not_enought_fillup_spiritRain_1": ("Visit the key store", "前往钥匙商店"),
    "not_enought_fillup_spiritRain_2": ("Fight in the arena", "前往竞技场"),
    "sale_x_off": ("Gem sale: _X_% off!", "宝石特卖：_X_%折扣！"),
    "x_off": ("_X_% off", "_X_%折扣"),
    "sale_off": ("On sale", "特卖中"),
    "sale_go_shop": ("To the gems", "去看看"),
}


# ---- The store's free video chests and free gold tile ----
SHOP_VIDEO_TEXTS = {
    "chest_free_video": ("Free: watch a video", "免费：看视频"),
    "shop_gold_free": ("Free!", "免费！"),
    "shop_gold_video": ("Video", "看视频"),
    "shop_gold_nomore": ("Back tomorrow", "明天再来"),
    # the dialog's market screen: units left after the chosen amount, and what the goods do
    "confirm_tokensleft": ("tokens left", "个碎片剩余"),
    "confirm_figurinesleft": ("figurines left", "个雕像剩余"),
    "confirm_keysleft": ("keys left", "把钥匙剩余"),
    "confirm_tokendesc": ("Tokens level your hero up.", "碎片可以升级英雄。"),
    "confirm_figurinedesc": ("Figurines unlock your hero.", "雕像可以解锁英雄。"),
    "confirm_keydesc": ("Three keys open a golden chest.", "三把钥匙开启一个黄金宝箱。"),
}


# ---- The map's quick loot, loot refresh, item finder and level-mode buttons ----
LOOT_TEXTS = {
    "level_quickloot": ("Loot", "扫荡"),
    "level_videoloot": ("Video loot", "看视频扫荡"),
    "level_refresh": ("Refresh", "刷新"),
    "level_refresh_confirm": ("Tap again to refresh", "再点一次刷新"),
    "level_drop_taken": ("Drop taken", "掉落已领取"),
    "confirm_pop_enemies": ("Capture more enemies", "需要捕获更多敌人"),
    "confirm_pop_enemydesc": ("Capture this enemy in these levels to fill the stall.",
                              "在这些关卡捕获该敌人，填满摊位。"),
    "finder_pop_tokens": ("Win these levels to earn the hero's tokens.", "赢得这些关卡获得英雄碎片。"),
    "finder_pop_spices": ("Win these levels to gather the spice.", "赢得这些关卡收集香料。"),
    "finder_pop_chestsonly": ("Found in chests only", "仅在宝箱中获得"),
    "finder_pop_darkonly": ("Found in dark mode", "在暗黑模式中获得"),
    "finder_pop_lightonly": ("Found in light mode", "在光明模式中获得"),
    "levelModeEasy": ("Easy", "简单"),
    "levelModeNormal": ("Normal", "普通"),
    "levelModeDifficult": ("Hard", "困难"),
    "levelModeNightmare": ("Nightmare", "噩梦"),
    "levelModeHell": ("Hell", "地狱"),
    "comesoon": ("Coming soon", "敬请期待"),
    "lockChapter": ("Clear more levels of this mode to open it", "通关更多本模式关卡后开启"),
}

# The tutorial's fairy lines: the first battle's swipe, fuse and free-play lessons.
TUTORIAL_TEXTS = {
    "tutorial_01_line2": ("Welcome, hero! Swipe a tile to swap it with its neighbour and line up three of a colour.",
                          "欢迎你，英雄！滑动方块与相邻的方块交换，把三个同色的连成一线。"),
    "tutorial_01_line4": ("See the fuse? Make your matches before it burns down!",
                          "看到导火索了吗？在它烧完之前完成消除！"),
    "tutorial_01_line5": ("When it burns out, your heroes attack with every colour you matched.",
                          "导火索烧完时，你的英雄会用所有消除的颜色发起攻击。"),
    "tutorial_01_line7": ("Tiles can swap diagonally too. Now defeat the monsters!",
                          "方块也可以斜着交换。现在去打败怪物吧！"),
}

# The onboarding's fairy lines in the lobby: the first stall, the next battle, the hero tokens
# and the first hero level-up.
ONBOARDING_TEXTS = {
    "tutorial_02_line3": ("This is your first stall! Tap it to open it with the monsters you caught.",
                          "这是你的第一个摊位！点击它，用你捕获的怪物开张。"),
    "tutorial_02_line4": ("Well done! The stall is selling now.",
                          "干得好！摊位开始营业了。"),
    "tutorial_02_line5": ("When the sale is over, come back and collect the gold it earned.",
                          "营业结束后，回来收取它赚到的金币。"),
    "tutorial_02_line6": ("Catch more monsters in battle to keep your stalls busy.",
                          "在战斗中捕获更多怪物，让摊位一直营业。"),
    "tutorial_04_line1": ("You won hero tokens! Tokens make your heroes stronger.",
                          "你获得了英雄碎片！碎片能让英雄变得更强。"),
    "tutorial_04_line2": ("Let's go back to the village and use them.",
                          "我们回村庄去使用它们吧。"),
    "tutorial_05_line1": ("Your hero is ready to level up!",
                          "你的英雄可以升级了！"),
    "tutorial_05_line2": ("Tap the Heroes button.",
                          "点击英雄按钮。"),
    "tutorial_05_line3": ("Tap your hero.",
                          "点击你的英雄。"),
    "tutorial_05_line4": ("Here are your hero's stats, tokens and gold cost.",
                          "这里是英雄的属性、碎片和金币花费。"),
    "tutorial_05_line5": ("Tap Level Up to make your hero stronger!",
                          "点击升级，让你的英雄变得更强！"),
}


# The fairy's lines of the one-shot moments, by moment.
MOMENT_TEXTS = {
    # the first golden chest
    "tutorial_06_line1": ("You have enough keys for a treasure chest!", "你的钥匙够开一个宝箱了！"),
    "tutorial_06_line2": ("Tap the shop to find the chests.", "点击商店找到宝箱。"),
    "tutorial_06_line3": ("This is the golden chest. Keys open it.", "这是黄金宝箱，用钥匙就能打开。"),
    "tutorial_06_line4": ("Chests hold tokens, figurines and gold.", "宝箱里有碎片、雕像和金币。"),
    "tutorial_06_line5": ("Tap the chest to open it!", "点击宝箱打开它！"),
    # hero 3's unlock after the Mushroom stall
    "tutorial_07_line1": ("The Mushroom boss is beaten!", "蘑菇首领被打败了！"),
    "tutorial_07_line2": ("Its stall is free to open now.", "它的摊位现在可以开张了。"),
    "tutorial_07_line3": ("Let me chase the last mushrooms away!", "让我把剩下的蘑菇赶走！"),
    "tutorial_07_line4": ("Tap to open the stall!", "点击开张摊位！"),
    "tutorial_07_line5": ("A new stall means new friends.", "新摊位会带来新朋友。"),
    "tutorial_07_line6": ("A hero is waiting to join you.", "有一位英雄正等着加入你。"),
    "tutorial_07_line7": ("Tap the heroes button.", "点击英雄按钮。"),
    "tutorial_07_line8": ("Tap this hero to see it.", "点击这位英雄查看。"),
    "tutorial_07_line9": ("Heroes join you with their figurines.", "集齐雕像，英雄就会加入你。"),
    "tutorial_07_line10": ("I have the ones it still needs!", "我这里有它还缺的雕像！"),
    "tutorial_07_line11": ("Now it has all its figurines.", "现在它的雕像齐了。"),
    "tutorial_07_line12": ("Tap unlock to welcome your new hero!", "点击解锁，欢迎你的新英雄！"),
    # the quick loot after a lost battle
    "tutorial_13_line1": ("That battle was tough!", "这场战斗真难！"),
    "tutorial_13_line2": ("Stronger heroes win it. Let me show you how.", "英雄更强就能赢。我来教你。"),
    "tutorial_13_line3": ("Tap the heroes button.", "点击英雄按钮。"),
    "tutorial_13_line4": ("Tap your hero.", "点击你的英雄。"),
    "tutorial_13_line5": ("Heroes grow with their tokens.", "英雄靠碎片成长。"),
    "tutorial_13_line6": ("Let's find out where to get more.", "我们看看去哪里找更多碎片。"),
    "tutorial_13_line7": ("Tap the token.", "点击碎片。"),
    "tutorial_13_line8": ("These levels drop this token.", "这些关卡会掉落这种碎片。"),
    "tutorial_13_line9": ("Levels you have beaten can be looted quickly.", "打过的关卡可以快速扫荡。"),
    "tutorial_13_line10": ("Tap this level.", "点击这个关卡。"),
    "tutorial_13_line11": ("No battle needed this time.", "这次不用战斗。"),
    "tutorial_13_line12": ("A quick loot takes the level's prizes at once.", "快速扫荡立刻拿到关卡奖励。"),
    "tutorial_13_line13": ("Tap the quick loot!", "点击快速扫荡！"),
    "tutorial_13_line14": ("Look at all those prizes!", "看看这些奖励！"),
    "tutorial_13_line15": ("Each level's drop can be looted once.", "每个关卡的掉落只能扫荡一次。"),
    "tutorial_13_line18": ("The drops come back after a while.", "过一段时间掉落会刷新。"),
    "tutorial_13_line19": ("Come back often to grow your heroes.", "常回来让英雄变强吧。"),
    "tutorial_13_line20": ("Now let's go back.", "现在我们回去吧。"),
    "tutorial_08_line1": ("Your village is growing fast!", "你的村庄发展得真快！"),
    "tutorial_08_line2": ("I have a gift for you in the shop.", "商店里有我送你的礼物。"),
    "tutorial_08_line3": ("Tap the shop.", "点击商店。"),
    "tutorial_08_line4": ("This is the gem chest. It holds rarer heroes.", "这是宝石宝箱，里面有更稀有的英雄。"),
    "tutorial_08_line5": ("Here are the gems for your first one!", "这些宝石够你开第一个了！"),
    "tutorial_08_line6": ("Tap the chest to open it.", "点击宝箱打开它。"),
    # the spirit
    "tutorial_17_line1": ("Your heroes have a new friend: the spirit!", "你的英雄有了新伙伴：精灵！"),
    "tutorial_17_line2": ("Let's go and meet it.", "我们去见见它吧。"),
    "tutorial_17_line3": ("The spirit lives with your heroes.", "精灵和你的英雄住在一起。"),
    "tutorial_17_line4": ("The spirit makes every hero stronger.", "精灵能让每位英雄变得更强。"),
    "tutorial_17_line5": ("Level it up with gold and spirit rain.", "用金币和精灵雨给它升级。"),
    # the stall upgrade
    "tutorial_10_line1": ("This stall can earn even more!", "这个摊位还能赚更多！"),
    "tutorial_10_line2": ("Tap here to see its upgrade.", "点击这里查看升级。"),
    "tutorial_10_line3": ("Upgrades need spices from the battles.", "升级需要战斗中获得的香料。"),
    "tutorial_10_line4": ("You have all the spices it needs.", "你已经有了所需的全部香料。"),
    "tutorial_10_line5": ("Each star makes the stall sell for more.", "每颗星都让摊位卖得更多。"),
    "tutorial_10_line6": ("Tap upgrade!", "点击升级！"),
    # the first evo drop
    "tutorial_12_line1": ("Look, the stall found something!", "看，摊位找到了东西！"),
    "tutorial_12_line2": ("Stalls sometimes find evolution materials.", "摊位有时会找到进化材料。"),
    "tutorial_12_line3": ("Heroes need them to gain stars.", "英雄需要它们来升星。"),
    "tutorial_12_line4": ("This counter fills with every sale.", "每次出售都会让这个计数增加。"),
    "tutorial_12_line5": ("When it is full, materials drop.", "计数满了，材料就会掉落。"),
    "tutorial_12_line6": ("Collect them before the next sale.", "在下次出售前收集它们。"),
    "tutorial_12_line7": ("Tap to collect the materials!", "点击收集材料！"),
    # the sixth star
    "tutorial_16_line1": ("This stall has five stars!", "这个摊位已经有五颗星了！"),
    "tutorial_16_line2": ("The sixth star needs dark spices.", "第六颗星需要暗黑香料。"),
    "tutorial_16_line3": ("Dark levels drop them.", "暗黑关卡会掉落它们。"),
    "tutorial_16_line4": ("A six-star stall earns dark gold.", "六星摊位能赚取暗黑金币。"),
    # the market
    "tutorial_11_line1": ("The market is open!", "市场开张了！"),
    "tutorial_11_line2": ("Traders bring new goods every day.", "商人每天都会带来新货。"),
    "tutorial_11_line3": ("Buy spices and tokens with gold.", "用金币购买香料和碎片。"),
    "tutorial_11_line4": ("Some goods cost gems.", "有些商品需要宝石。"),
    "tutorial_11_line5": ("Come back often for new deals!", "常来看看新的优惠吧！"),
    # the amulets
    "tutorial_15_line1": ("These are the class amulets.", "这些是职业护符。"),
    "tutorial_15_line2": ("Each class of hero has its own.", "每个职业的英雄都有自己的护符。"),
    "tutorial_15_line3": ("An amulet makes every hero of its class stronger.", "护符能让同职业的所有英雄变强。"),
    "tutorial_15_line4": ("Unlock it with runes from dark levels.", "用暗黑关卡的符文解锁它。"),
    "tutorial_15_line5": ("Then level it up with gold.", "然后用金币升级。"),
    "tutorial_15_line6": ("Every few levels it needs a new rune.", "每隔几级需要一枚新符文。"),
    "tutorial_15_line7": ("Higher tiers give bigger bonuses.", "更高的阶级带来更大的加成。"),
    "tutorial_15_line8": ("Pick the class you use the most.", "选择你最常用的职业。"),
    "tutorial_15_line9": ("Your team will thank you.", "你的队伍会感谢你的。"),
    "tutorial_15_line10": ("Good luck, hero!", "祝你好运，英雄！"),
    # the dark lobby's heroes
    "tutorial_14_2_line1": ("Welcome back from the dark!", "欢迎从黑暗中归来！"),
    "tutorial_14_2_line2": ("Dark levels are tough.", "暗黑关卡很难。"),
    "tutorial_14_2_line3": ("You will need dark heroes.", "你需要暗黑英雄。"),
    "tutorial_14_2_line4": ("Here are two to start with!", "先送你两位！"),
    "tutorial_14_2_line5": ("Find them in your heroes.", "在英雄界面找到他们。"),
    # the first charged skill
    "tutorial_09_line1": ("Your hero's skill is charged!", "你的英雄技能充能完毕！"),
    "tutorial_09_line2": ("Skills charge with every tile of the hero's colour.", "消除英雄颜色的方块就能为技能充能。"),
    "tutorial_09_line3": ("Tap the hero to use it!", "点击英雄释放技能！"),
    "tutorial_09_line4": ("Well done!", "干得好！"),
    "tutorial_09_line5": ("Every hero has a skill of its own.", "每位英雄都有自己的技能。"),
    "tutorial_09_line7": ("Use them when the battle is hard.", "战斗艰难时就用技能吧。"),
    "tutorial_09_line8": ("Now finish the fight!", "现在结束这场战斗吧！"),
    # dark mode's opening
    "tutorial_14_line1": ("You have become a true hero!", "你已经成为真正的英雄了！"),
    "tutorial_14_line2": ("But darkness is spreading over the land.", "但黑暗正在蔓延。"),
    "tutorial_14_line3": ("The monsters there are much stronger.", "那里的怪物强大得多。"),
    "tutorial_14_line4": ("It is time to face them.", "是时候面对它们了。"),
    "tutorial_14_line5": ("Tap play.", "点击开始。"),
    "tutorial_14_line6": ("This is the map of the islands.", "这是岛屿地图。"),
    "tutorial_14_line7": ("This button takes you to the dark side.", "这个按钮会带你去暗黑世界。"),
    "tutorial_14_line8": ("Welcome to dark mode!", "欢迎来到暗黑模式！"),
    "tutorial_14_line9": ("Dark levels give dark gold and runes.", "暗黑关卡会给予暗黑金币和符文。"),
    "tutorial_14_line10": ("Your stalls can sell in the dark too.", "你的摊位在黑暗中也能营业。"),
    "tutorial_14_line11": ("Switch back any time with the same button.", "随时用同一个按钮切换回来。"),
    # the Normal level mode
    "tutorial_18_line1": ("A new level mode is open!", "新的关卡模式开启了！"),
    "tutorial_18_line2": ("Normal levels are harder and pay more.", "普通关卡更难，奖励也更多。"),
}


def build(ctx):
    en, zh = {}, {}

    def put(key, pair):
        assert key not in en, key
        en[key], zh[key] = pair

    for key, pair in FIXED.items():
        put(key, pair)
    for key, pair in COLOUR_TEXTS.items():
        put(key, pair)
    for key, pair in CLASS_TEXTS.items():
        put(key, pair)
    for key, pair in MOMENT_TEXTS.items():
        put(key, pair)
    for key, pair in BATTLE_TEXTS.items():
        put(key, pair)
    for key, pair in INTRO_TEXTS.items():
        put(key, pair)
    for key, pair in STAGE_TEXTS.items():
        put(key, pair)
        # the map's island titles (LevelManager::GetStageName), light and dark book
        put("level_" + key.lower(), pair)
        put("level_" + key.lower() + "_dark", ("Dark " + pair[0], "暗黑" + pair[1]))
    for key, pair in HEROES_TEXTS.items():
        put(key, pair)
    for key, pair in LOBBY_TEXTS.items():
        put(key, pair)
    for key, pair in SHOP_TEXTS.items():
        put(key, pair)
    for key, pair in SHOP_VIDEO_TEXTS.items():
        put(key, pair)
    for key, pair in OFFER_POPUP_TEXTS.items():
        put(key, pair)
    for key, pair in KEY_STORE_TEXTS.items():
        put(key, pair)
    for key, pair in TIME_GIFT_TEXTS.items():
        put(key, pair)
    for key, pair in PASS_POPUP_TEXTS.items():
        put(key, pair)
    for key, pair in FUND_POPUP_TEXTS.items():
        put(key, pair)
    for key, pair in ITEM_INFO_TEXTS.items():
        put(key, pair)
    # "item0": the description of an item the catalogue does not hold (a random token).
    put("item0", ("A reward picked at random when it is given.", "发放时随机决定的奖励。"))
    for item in ctx["items"]:
        put("item%d" % item["propID"], ITEM_DESCRIPTIONS[ctx["item_types"][item["id"]]])
    for key, pair in LOOT_TEXTS.items():
        put(key, pair)
    for table in (RESULTS_ITEM_TITLES, RESULTS_ITEM_NAMES, RESULTS_TEXTS, RESULTS_GIFT_TITLES):
        for key, pair in table.items():
            put(key, pair)
    for key, pair in HERO_GROWTH_TEXTS.items():
        put(key, pair)
    for key, pair in STALL_SCREEN_TEXTS.items():
        put(key, pair)
    for key, pair in TUTORIAL_TEXTS.items():
        put(key, pair)
    for key, pair in ONBOARDING_TEXTS.items():
        put(key, pair)
    assert len(COMBO_GREETINGS) == 23
    for i, pair in enumerate(COMBO_GREETINGS):
        put("match_feedback" + ("" if i == 0 else str(i + 1)), pair)
    assert len(SPIRIT_TEXTS) >= ctx["spirit_stages"]
    for i in range(ctx["spirit_stages"]):
        put("spirte_Name_%d" % (i + 1), SPIRIT_TEXTS[i])
    for k, kind in enumerate(ctx["kinds"]):
        put("stall_" + kind, STALL_TEXTS[kind])
        stage = ctx["stages"][k // 5]
        word = CHAPTER_WORDS[k % 5]
        s_en, s_zh = STAGE_TEXTS[stage]
        put("chapter_%s_%d" % (stage, k % 5 + 1), ("%s %s" % (s_en, word[0]), s_zh + word[1]))
    return {"English": en, "ChineseSimplified": zh}
