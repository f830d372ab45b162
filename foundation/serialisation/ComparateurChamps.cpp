#include "foundation/serialisation/ComparateurChamps.h"

#include "foundation/rtl/Assert.h"
#include "foundation/rtl/Format.h"

TLX_CLASS_IMPL(EExceptionErreurCreationIndex)
TLX_CLASS_IMPL(TComparateurChamps)

namespace {
constexpr const char16_t* kChampInexistant =
    u"Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI non renseignées ! : ";
constexpr const char16_t* kSansComparateur =
    u"Erreur lors de la création de l'index : par de comparateur pour le champ \"%s\"";
} // namespace

String TypeComparateur::ToString() const {
    if (!FField) return u"(nil)";
    return FInverse ? u"!" + FField->NomChamp() : FField->NomChamp();
}

void TComparateurChamps::Ajouter(TInfoChamp* AChamp, bool AInverse) {
    TypeComparateur cle;
    cle.FField = AChamp;
    cle.FInverse = AInverse;
    if (AChamp) {
        cle.FOffset = AChamp->Offset();
        cle.FComparateur = AChamp->Comparateur();
    }
    FComparateurs.push_back(cle);
    FNbChamps = int32_t(FComparateurs.size());
}

TComparateurChamps TComparateurChamps::CreerDepuisChamps(const TStringDynArray& AChamps,
                                                         const TInfosChamps& AInfosChamps) {
    TComparateurChamps comparateur;
    comparateur.FComparateurs.reserve(AChamps.size());
    for (const String& nom : AChamps) {
        const bool inverse = !nom.empty() && nom[0] == u'!';
        const StringView nomChamp = inverse ? StringView(nom).substr(1) : StringView(nom);
        TInfoChamp* champ = AInfosChamps.GetInfoChamp(nomChamp);
        if (!champ) throw EExceptionErreurCreationIndex(Format(kChampInexistant, nomChamp));
        if (!champ->Comparateur()) throw EExceptionErreurCreationIndex(Format(kSansComparateur, nomChamp));
        comparateur.Ajouter(champ, inverse);
    }
    return comparateur;
}

TComparateurChamps TComparateurChamps::CreerDepuisInfosChamps(const TInfoChampDynArray& AChamps) {
    TComparateurChamps comparateur;
    comparateur.FComparateurs.reserve(AChamps.size());
    for (TInfoChamp* champ : AChamps) comparateur.Ajouter(champ, false);
    return comparateur;
}

TInfoChampDynArray TComparateurChamps::CompareContenus_(const void* AContenu1, const void* AContenu2) const {
    TInfoChampDynArray differents;
    for (const TypeComparateur& cle : FComparateurs) {
        TLX_ASSERT(cle.FComparateur != nullptr, u"Clé d'index sans comparateur");
        if (cle.AppliquerComparateur(AContenu1, AContenu2) != 0) differents.push_back(cle.FField);
    }
    return differents;
}

TInfoChampDynArray TComparateurChamps::CompareContenusGaranti_(const void* AContenu1,
                                                               const void* AContenu2) const {
    TInfoChampDynArray differents;
    for (const TypeComparateur& cle : FComparateurs)
        if (cle.FComparateur && cle.AppliquerComparateur(AContenu1, AContenu2) != 0)
            differents.push_back(cle.FField);
    return differents;
}

TInfoChampDynArray TComparateurChamps::GetChamps() const {
    TInfoChampDynArray champs;
    champs.reserve(FComparateurs.size());
    for (const TypeComparateur& cle : FComparateurs) champs.push_back(cle.FField);
    return champs;
}

String TComparateurChamps::ToString() const {
    String texte = u"[";
    for (size_t i = 0; i < FComparateurs.size(); ++i) {
        if (i > 0) texte += u", ";
        texte += FComparateurs[i].ToString();
    }
    return texte + u"]";
}
