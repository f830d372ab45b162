#include "data/persistence/DictionnaireConvertisseurs.h"

#include "data/persistence/Rapport.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/serialisation/Erreur.h"

TLX_CLASS_IMPL(TTranslateurCardinal)
TLX_CLASS_IMPL(TDictionnaireConvertisseurs)

namespace {
constexpr const char16_t* SElementNonTrouve = u"Elément non trouvé";
constexpr const char16_t* SGenericDuplicateItem = u"Doublons non autorisés";
} // namespace

void TTranslateurCardinal::AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) {
    if (!FTranslations.try_emplace(AAncienneValeur, ANouvelleValeur).second)
        throw EListError(SGenericDuplicateItem);
}

uint32_t TTranslateurCardinal::Translater(uint32_t AAncienneValeur) {
    if (AAncienneValeur == 0) return 0;
    auto it = FTranslations.find(AAncienneValeur);
    return it == FTranslations.end() ? 0 : it->second;
}

TDictionnaireConvertisseurs::~TDictionnaireConvertisseurs() = default;

void TDictionnaireConvertisseurs::Posseder(TObject* AConvertisseur) {
    for (const auto& possede : FPossedes)
        if (possede.get() == AConvertisseur) return; // given again, for more classes
    // Owned here: a counted converter would be freed by the first look-up of an interface.
    if (auto* i = dynamic_cast<TObjetInterfacable*>(AConvertisseur)) i->NePlusCompterReferences();
    FPossedes.emplace_back(AConvertisseur);
}

void TDictionnaireConvertisseurs::AjouterConvertisseur(const String& ANom, TObject* AConvertisseur) {
    if (!AConvertisseur) return;
    Posseder(AConvertisseur);
    FDictionnaire.try_emplace(ANom, AConvertisseur);
    if (SupportsObjet<IConvertisseurPostLecture>(AConvertisseur))
        FListeConvertisseursPostLecture.Append(ANom);
}

void TDictionnaireConvertisseurs::AjouterConvertisseurPostTable(const String& ANom, TObject* AConvertisseur,
                                                                std::initializer_list<TClass> AClassesXi) {
    if (!AConvertisseur) return;
    Posseder(AConvertisseur);
    FDictionnaire.try_emplace(ANom, AConvertisseur);
    ComPtr<IConvertisseurPostTable> convertisseur = SupportsObjet<IConvertisseurPostTable>(AConvertisseur);
    if (!convertisseur) return;
    for (TClass classe : AClassesXi) FConvertisseursPostTable[classe].push_back(convertisseur);
}

void TDictionnaireConvertisseurs::AjouterTranslateurCardinal(const String& ANom) {
    AjouterConvertisseur(ANom, new TTranslateurCardinal);
}

TObject* TDictionnaireConvertisseurs::Objet(const String& ANom) const {
    auto it = FDictionnaire.find(ANom);
    if (it == FDictionnaire.end()) throw EListError(SElementNonTrouve);
    return it->second;
}

void TDictionnaireConvertisseurs::AjouterTranslation(const String& ANom, uint32_t AAncienneValeur,
                                                     uint32_t ANouvelleValeur) {
    if (auto translateur = SupportsObjet<ITranslateurCardinal>(Objet(ANom)))
        translateur->AjouterTranslation(AAncienneValeur, ANouvelleValeur);
}

uint32_t TDictionnaireConvertisseurs::Translater(const String& ANom, uint32_t AAncienneValeur) {
    auto translateur = SupportsObjet<ITranslateurCardinal>(Objet(ANom));
    return translateur ? translateur->Translater(AAncienneValeur) : 0;
}

TObject* TDictionnaireConvertisseurs::Get(const String& ANom) const {
    auto it = FDictionnaire.find(ANom);
    return it == FDictionnaire.end() ? nullptr : it->second;
}

void TDictionnaireConvertisseurs::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    for (const String& nom : FListeConvertisseursPostLecture) {
        auto convertisseur = SupportsObjet<IConvertisseurPostLecture>(Get(nom));
        if (!convertisseur) continue;
        ComPtr<IResultat> resultat;
        try {
            convertisseur->TraiterPostLecture(resultat);
        } catch (const Exception& e) {
            resultat = ComPtr<IResultat>(new TErreur(e.Message()));
        }
        AjouterResultatSous(AResultat, resultat.get(), convertisseurs_messages::STitrePostLecture);
    }
}

void TDictionnaireConvertisseurs::TraiterPostTable(TClass AClasseXi) {
    auto it = FConvertisseursPostTable.find(AClasseXi);
    if (it == FConvertisseursPostTable.end()) return;
    const auto convertisseurs = it->second; // a converter may register others
    for (const ComPtr<IConvertisseurPostTable>& convertisseur : convertisseurs) {
        try {
            convertisseur->TraiterPostTable(AClasseXi);
        } catch (const Exception&) {
            if (OptionsLibrairies.debug) throw;
        }
    }
}
