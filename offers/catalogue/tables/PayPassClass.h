#pragma once

#include "data/ConfigReader.h"

namespace qm {

// One reward level of the battle pass table ("data/datacsv/PassPayRewardStage"): its chapter
// (chapter c belongs to campaign stage c - 1), the pay action ids of the chapter's two paid
// tiers (read from the chapter's first row), the light-book level records that reach it, and
// the item id and amount of its free, first-tier and second-tier rewards.
struct PayPassClass {
    int id = 0;
    int chapter = 0;
    int money = 0;
    int secmoney = 0;
    int level = 0;
    int freeId = 0;
    int freeNum = 0;
    int payId = 0;
    int payNum = 0;
    int secpayId = 0;
    int secpayNum = 0;

    static void DescribeFields(ConfigFields<PayPassClass>& f) {
        f.Property("id", &PayPassClass::id)
            .Property("chapter", &PayPassClass::chapter)
            .Property("money", &PayPassClass::money)
            .Property("secmoney", &PayPassClass::secmoney)
            .Property("level", &PayPassClass::level)
            .Property("freeId", &PayPassClass::freeId)
            .Property("freeNum", &PayPassClass::freeNum)
            .Property("payId", &PayPassClass::payId)
            .Property("payNum", &PayPassClass::payNum)
            .Property("secpayId", &PayPassClass::secpayId)
            .Property("secpayNum", &PayPassClass::secpayNum);
    }
};

}  // namespace qm
