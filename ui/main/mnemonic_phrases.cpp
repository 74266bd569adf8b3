// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "mnemonic_phrases.h"

#include <array>

namespace mainwindow {
namespace {

constexpr std::array<MnemonicPhrase, 25> phraseTable{{
    {1, "変な理屈並べてかあさんがルビーせがんでフラダンス"},
    {2, "ベレー帽曲げてかぶったカストロが爆弾抱えてランニング"},
    {3, "スカッとあんたもあぁ臭ぁ"},
    {4, "千鶴ちゃんはハーフの娘"},
    {5, "バナナがにおう樽の中"},
    {6, "黒いモモヒキの忘れ物"},
    {7, "満点くれ"},
    {8, "鉄のルールを押し付けられて"},
    {9, "ＣｏｒＨいる？"},
    {10, "にくいパトロンぷいとふり "},
    {11, "オリンピック"},
    {12, "ズーと体ではげんでる"},
    {13, "僕もあるガリガリいんきんたむし"},
    {14, "臭い芸すんな"},
    {15, "日本の朝、あんたもビックリ"},
    {16, "王将は千店舗"},
    {17, "ふっくらブラジャー愛のあと"},
    {18, "変な姉ちゃん歩いてくるとキスの連続"},
    {19, "水兵"},
    {20, "リーベぼくのおふね"},
    {21, "なまえがあーるシップスクラークか"},
    {22, "ありません"},
    // Periods 5 and 7 have no phrase of their own either; they answer as 4 and 6 do, so that
    // no button of the row looks broken.
    {23, "ありません"},
    {24, "ありません"},
    {25, "ありません"},
}};

} // namespace

std::span<const MnemonicPhrase> mnemonicPhrases()
{
    return phraseTable;
}

} // namespace mainwindow
