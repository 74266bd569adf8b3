// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "element_catalogue.h"

#include <cassert>

namespace chem {
namespace {

// Whole-numbered constants stand for the mass numbers of unstable elements; they convert
// exactly like the decimal ones.
constexpr std::array<ElementEntry, elementCount> catalogue{{
    {1, "H", "水素", FixedPoint::constant("1.008")},
    {2, "He", "ヘリウム", FixedPoint::constant("4.003")},
    {3, "Li", "リチウム", FixedPoint::constant("6.941")},
    {4, "Be", "ベリリウム", FixedPoint::constant("9.012")},
    {5, "B", "ホウ素", FixedPoint::constant("10.81")},
    {6, "C", "炭素", FixedPoint::constant("12.01")},
    {7, "N", "窒素", FixedPoint::constant("14.01")},
    {8, "O", "酸素", FixedPoint::constant("16.0")},
    {9, "F", "フッ素", FixedPoint::constant("19.0")},
    {10, "Ne", "ネオン", FixedPoint::constant("20.18")},
    {11, "Na", "ナトリウム", FixedPoint::constant("22.99")},
    {12, "Mg", "マグネシウム", FixedPoint::constant("24.31")},
    {13, "Al", "アルミニウム", FixedPoint::constant("26.98")},
    {14, "Si", "ケイ素", FixedPoint::constant("28.09")},
    {15, "P", "リン", FixedPoint::constant("30.97")},
    {16, "S", "硫黄", FixedPoint::constant("32.07")},
    {17, "Cl", "塩素", FixedPoint::constant("35.45")},
    {18, "Ar", "アルゴン", FixedPoint::constant("39.95")},
    {19, "K", "カリウム", FixedPoint::constant("39.1")},
    {20, "Ca", "カルシウム", FixedPoint::constant("40.08")},
    {21, "Sc", "スカンジウム", FixedPoint::constant("44.96")},
    {22, "Ti", "チタン", FixedPoint::constant("47.88")},
    {23, "V", "バナジウム", FixedPoint::constant("50.94")},
    {24, "Cr", "クロム", FixedPoint::constant("52.0")},
    {25, "Mn", "マンガン", FixedPoint::constant("54.94")},
    {26, "Fe", "鉄", FixedPoint::constant("55.85")},
    {27, "Co", "コバルト", FixedPoint::constant("58.93")},
    {28, "Ni", "ニッケル", FixedPoint::constant("58.69")},
    {29, "Cu", "銅", FixedPoint::constant("63.55")},
    {30, "Zn", "亜鉛", FixedPoint::constant("65.39")},
    {31, "Ga", "ガリウム", FixedPoint::constant("69.72")},
    {32, "Ge", "ゲルマニウム", FixedPoint::constant("72.61")},
    {33, "As", "ヒ素", FixedPoint::constant("74.92")},
    {34, "Se", "セレン", FixedPoint::constant("78.96")},
    {35, "Br", "臭素", FixedPoint::constant("79.9")},
    {36, "Kr", "クリプトン", FixedPoint::constant("83.8")},
    {37, "Rb", "ルビジウム", FixedPoint::constant("85.47")},
    {38, "Sr", "ストロンチウム", FixedPoint::constant("87.62")},
    {39, "Y", "イットリウム", FixedPoint::constant("88.91")},
    {40, "Zr", "ジルコニウム", FixedPoint::constant("91.22")},
    {41, "Nb", "ニオブ", FixedPoint::constant("92.91")},
    {42, "Mo", "モリブデン", FixedPoint::constant("95.94")},
    {43, "Tc", "テクネチウム", FixedPoint::constant("99")},
    {44, "Ru", "ルテニウム", FixedPoint::constant("101.1")},
    {45, "Rh", "ロジウム", FixedPoint::constant("102.9")},
    {46, "Pd", "パラジウム", FixedPoint::constant("106.4")},
    {47, "Ag", "銀", FixedPoint::constant("107.9")},
    {48, "Cd", "カドミウム", FixedPoint::constant("112.4")},
    {49, "In", "インジウム", FixedPoint::constant("114.8")},
    {50, "Sn", "スズ", FixedPoint::constant("118.7")},
    {51, "Sb", "アンチモン", FixedPoint::constant("121.8")},
    {52, "Te", "テルル", FixedPoint::constant("127.6")},
    {53, "I", "ヨウ素", FixedPoint::constant("126.9")},
    {54, "Xe", "キセノン", FixedPoint::constant("131.3")},
    {55, "Cs", "セシウム", FixedPoint::constant("132.9")},
    {56, "Ba", "バリウム", FixedPoint::constant("137.3")},
    {57, "La", "ランタン", FixedPoint::constant("138.9")},
    {58, "Ce", "セリウム", FixedPoint::constant("140.1")},
    {59, "Pr", "プラセオジム", FixedPoint::constant("140.9")},
    {60, "Nd", "ネオジム", FixedPoint::constant("144.2")},
    {61, "Pm", "プロメチウム", FixedPoint::constant("145")},
    {62, "Sm", "サマリウム", FixedPoint::constant("150.4")},
    {63, "Eu", "ユウロピウム", FixedPoint::constant("152.0")},
    {64, "Gd", "ガドリニウム", FixedPoint::constant("157.3")},
    {65, "Tb", "テルビウム", FixedPoint::constant("158.9")},
    {66, "Dy", "ジスプロシウム", FixedPoint::constant("162.5")},
    {67, "Ho", "ホルミウム", FixedPoint::constant("164.9")},
    {68, "Er", "エルビウム", FixedPoint::constant("167.3")},
    {69, "Tm", "ツリウム", FixedPoint::constant("168.9")},
    {70, "Yb", "イッテルビウム", FixedPoint::constant("173.0")},
    {71, "Lu", "ルテチウム", FixedPoint::constant("175.0")},
    {72, "Hf", "ハフニウム", FixedPoint::constant("178.5")},
    {73, "Ta", "タンタル", FixedPoint::constant("180.9")},
    {74, "W", "タングステン", FixedPoint::constant("183.9")},
    {75, "Re", "レニウム", FixedPoint::constant("186.2")},
    {76, "Os", "オスミウム", FixedPoint::constant("190.2")},
    {77, "Ir", "イリジウム", FixedPoint::constant("192.2")},
    {78, "Pt", "白金", FixedPoint::constant("195.1")},
    {79, "Au", "金", FixedPoint::constant("197.0")},
    {80, "Hg", "水銀", FixedPoint::constant("200.6")},
    {81, "Tl", "タリウム", FixedPoint::constant("204.4")},
    {82, "Pb", "鉛", FixedPoint::constant("207.2")},
    {83, "Bi", "ビスマス", FixedPoint::constant("209.0")},
    {84, "Po", "ポロニウム", FixedPoint::constant("210")},
    {85, "At", "アスタチン", FixedPoint::constant("210")},
    {86, "Rn", "ラドン", FixedPoint::constant("222")},
    {87, "Fr", "フランシウム", FixedPoint::constant("223")},
    {88, "Ra", "ラジウム", FixedPoint::constant("226")},
    {89, "Ac", "アクチニウム", FixedPoint::constant("227")},
    {90, "Th", "トリウム", FixedPoint::constant("232.0")},
    {91, "Pa", "プロトアクチニウム", FixedPoint::constant("231.0")},
    {92, "U", "ウラン", FixedPoint::constant("238.0")},
    {93, "Np", "ネプツニウム", FixedPoint::constant("237.0")},
    {94, "Pu", "プルトニウム", FixedPoint::constant("239")},
    {95, "Am", "アメリシウム", FixedPoint::constant("243")},
    {96, "Cm", "キュリウム", FixedPoint::constant("247")},
    {97, "Bk", "バークリウム", FixedPoint::constant("247")},
    {98, "Cf", "カリホルニウム", FixedPoint::constant("252")},
    {99, "Es", "アインスタイニウム", FixedPoint::constant("252")},
    {100, "Fm", "フェルミウム", FixedPoint::constant("257")},
    {101, "Md", "メンデレビウム", FixedPoint::constant("258")},
    {102, "No", "ノーベリウム", FixedPoint::constant("259")},
    {103, "Lr", "ローレンシウム", FixedPoint::constant("260")},
}};

} // namespace

std::span<const ElementEntry, elementCount> elementCatalogue()
{
    return catalogue;
}

const ElementEntry& elementByNumber(int atomicNumber)
{
    assert(atomicNumber >= 1 && atomicNumber <= elementCount);
    return catalogue[static_cast<std::size_t>(atomicNumber - 1)];
}

} // namespace chem
