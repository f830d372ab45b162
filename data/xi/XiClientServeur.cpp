#include "data/xi/XiClientServeur.h"

#include "data/xi/IndexComparaison.h"
#include "data/xi/Referencements.h"
#include "data/xi/TamponXi.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/rtl/Format.h"

#include <cstring>

TLX_CLASS_IMPL(EOperationImpossibleCS)
TLX_CLASS_IMPL(EExceptionReferencementInvalide)
TLX_CLASS_IMPL(EExceptionReferencementArticleSurSuppression)
TLX_CLASS_IMPL(EExceptionModificationIdent)
TLX_CLASS_IMPL(EExceptionModificationImpossible)
TLX_CLASS_IMPL(EExceptionCreationImpossible)
TLX_CLASS_IMPL(TAssocParGenreValeurEtTable)
TLX_CLASS_IMPL(TXiClientServeur_)

namespace {
constexpr const char16_t* SErreurReferencement = u"Erreur de référencement";
constexpr const char16_t* SSuppressionReference = u"Tentative de suppression d'un article référencé";
constexpr const char16_t* SModificationIdent = u"Tentative de modification d'un champ protégé";
constexpr const char16_t* SModificationImpossibleCS = u"Erreur : modification de l'article impossible";
constexpr const char16_t* SCreationImpossible = u"Erreur : création de l'article impossible";
constexpr const char16_t* SCopieVideImpossible =
    u"La table %s ne peut être recréée vide : sa classe n'a pas de constructeur sans argument";

String TexteReferencementInvalide(const std::vector<TReferencement*>& AReferencements) {
    String s = SErreurReferencement;
    if (!OptionsLibrairies.debug) return s;
    s += u" :";
    for (size_t i = 0; i < AReferencements.size(); ++i)
        s += (i == 0 ? u" " : u", ") + AReferencements[i]->ToString();
    return s;
}

bool EstCardinalCS(const TTypeInfo* AType) {
    return AType && AType->Kind == tkInteger && AType->OrdType == otULong;
}
} // namespace

// Exceptions ---------------------------------------------------------------------------------

EExceptionReferencementInvalide::EExceptionReferencementInvalide(std::vector<TReferencement*> AReferencements)
    : EOperationImpossibleCS(TexteReferencementInvalide(AReferencements)),
      FReferencements(std::move(AReferencements)) {}

EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(
    TXiClientServeur_* ATable, uint32_t ANumeroArticle)
    : EOperationImpossibleCS(SSuppressionReference), FTable(ATable), FNumeroArticle(ANumeroArticle) {
    if (!OptionsLibrairies.debug) return;
    String s = SSuppressionReference;
    if (!ATable->ReferencementsEntrants().empty()) s += u" :";
    std::vector<uint32_t> numeros;
    for (TReferencement* r : ATable->ReferencementsEntrants()) {
        r->ListeNumerosReferencant(ATable, ANumeroArticle, numeros, true);
        if (numeros.empty()) continue;
        s += (FReferencements.empty() ? u" " : u", ") + r->ToStringAvecNumeros(numeros);
        FReferencements.push_back(r);
    }
    SetMessage(s);
}

EExceptionModificationIdent::EExceptionModificationIdent()
    : Exception(String(SModificationIdent) + u" (ident)") {}

EExceptionModificationImpossible::EExceptionModificationImpossible()
    : EOperationImpossibleCS(SModificationImpossibleCS) {}

EExceptionCreationImpossible::EExceptionCreationImpossible(const TXiClientServeur_* ATable)
    : EOperationImpossibleCS(OptionsLibrairies.debug && ATable
                                 ? String(SCreationImpossible) + u"\n\r" + ATable->ClassName()
                                 : String(SCreationImpossible)) {}

// TAssocParGenreValeurEtTable ----------------------------------------------------------------

void TAssocParGenreValeurEtTable::Declarer(const TTypeInfo* AGenre, int64_t AValeur,
                                           TXiClientServeur_* ATable) {
    std::vector<TXiClientServeur_*>& tables = FAssoc[AGenre];
    tables.resize(size_t(AGenre->MaxValue - AGenre->MinValue + 1), nullptr);
    if (AValeur < AGenre->MinValue || AValeur > AGenre->MaxValue)
        throw ERangeError(rtl_messages::SRangeError);
    tables[size_t(AValeur - AGenre->MinValue)] = ATable;
}

const std::vector<TXiClientServeur_*>*
TAssocParGenreValeurEtTable::TablesDeGenre(const TTypeInfo* AGenre) const {
    auto it = FAssoc.find(AGenre);
    return it == FAssoc.end() ? nullptr : &it->second;
}

TXiClientServeur_* TAssocParGenreValeurEtTable::TableDuGenre(const TTypeInfo* AGenre, int64_t AValeur) const {
    const auto* tables = TablesDeGenre(AGenre);
    const int64_t i = AValeur - AGenre->MinValue;
    return tables && i >= 0 && i < int64_t(tables->size()) ? (*tables)[size_t(i)] : nullptr;
}

// Construction -------------------------------------------------------------------------------

TXiClientServeur_::TXiClientServeur_(TClasseArticleXi AClasseArticle, TypeModeIndexation AModeIndexIdent)
    : TXiCourant(AClasseArticle), FModeIndexIdent(AModeIndexIdent) {
    const TChampXi ident = FournisseurChampsXi().Champ(InfosArticle().TypeInfo, u"ident");
    if (ident && EstCardinalCS(ident.Type)) {
        FChampIdent = ident;
        FPositionIdent = ident.Position;
    }
}

void TXiClientServeur_::InitialiserClientServeur() {
    InstallerGestionCourant();
    switch (ModeIndexIdent()) {
    case modeUnique:
        FIndexIdent = CreerIndexIdent(true);
        break;
    case modeNonUnique:
        FIndexIdent = CreerIndexIdent(false);
        break;
    default:
        break;
    }
}

TXiClientServeur_::~TXiClientServeur_() {
    FReferencements.clear();
    FReferencementsEntrants.clear();
}

void TXiClientServeur_::LireEntete(TypeEnteteXi& AEntete) const {
    TXiCourant::LireEntete(AEntete);
    AEntete.CompteurIdent = FCompteurIdent;
}

void TXiClientServeur_::Assign(const TypeEnteteXi& ASource) {
    TXiCourant::Assign(ASource);
    FCompteurIdent = ASource.CompteurIdent;
}

void TXiClientServeur_::DeclarerReferencements() {}
void TXiClientServeur_::DeclarerValeursInterdites() {}

TComparateurXi TXiClientServeur_::ComparateurNoms(std::span<const String> ANoms) const {
    return FournisseurChampsXi().ComparateurNoms(InfosArticle().TypeInfo, ANoms);
}

void TXiClientServeur_::GetGestionnaireOperations(ComPtr<IPersistanceXi>& AGestionnaire) {
    AGestionnaire = FGestionnaireOperations;
}

void TXiClientServeur_::SetGestionnaireOperations(IPersistanceXi* AGestionnaire) {
    FGestionnaireOperations = AGestionnaire;
}

// Idents -------------------------------------------------------------------------------------

uint32_t TXiClientServeur_::GetIdentArticle(const void* ARecord) const {
    if (!FIndexIdent) return 0;
    uint32_t ident;
    std::memcpy(&ident, static_cast<const char*>(ARecord) + FPositionIdent, sizeof ident);
    return ident;
}

void TXiClientServeur_::SetIdentArticle(void* ARecord, uint32_t AIdent) const {
    if (FIndexIdent) std::memcpy(static_cast<char*>(ARecord) + FPositionIdent, &AIdent, sizeof AIdent);
}

uint32_t TXiClientServeur_::IdentDeNumero(uint32_t ANumero) const {
    return FIndexIdent && Existe(ANumero) ? GetIdentArticle(RecordDe(ANumero)) : 0;
}

uint32_t TXiClientServeur_::NumeroDeIdent(uint32_t AIdent) {
    if (!FIndexIdent) return 0;
    // By value where the index compares the ident alone: a key record is a whole row to build
    // and destroy (every text of a user's row, for one look-up).
    if (const TCleDirecte& directe = FIndexIdent->CleDirecte();
        directe.Genre == cleU32 && directe.Position == FPositionIdent)
        return FIndexIdent->ChercherValeur(AIdent);
    TTamponXi cle(this, false);
    cle.Ecrire(FPositionIdent, &AIdent, sizeof AIdent);
    return FIndexIdent->Chercher(cle.Record(), 1);
}

uint32_t TXiClientServeur_::IdentDeNumeroVerifie(uint32_t ANumero) const {
    if (ANumero == 0) return 0;
    const uint32_t ident = IdentDeNumero(ANumero);
    if (ident == 0) throw EExceptionArticleInexistant(this, ANumero);
    return ident;
}

uint32_t TXiClientServeur_::NumeroDeIdentVerifie(uint32_t AIdent) {
    if (AIdent == 0) return 0;
    const uint32_t numero = NumeroDeIdent(AIdent);
    if (numero == 0) throw EExceptionArticleInexistant(this, AIdent);
    return numero;
}

void TXiClientServeur_::NumerosParIdent(std::vector<uint32_t>& ANumeros) {
    if (FIndexIdent)
        FIndexIdent->NumerosDansOrdre(ANumeros);
    else
        ANumeros.clear();
}

TXiClientServeur_* TXiClientServeur_::CreerTableVideDeClasse(const std::type_info& ALigneSeule) const {
    if (typeid(*this) == ALigneSeule) return nullptr;
    // A class that declares no descriptor of its own answers an ancestor's: its instance would
    // lose the overrides, so it does not count.
    std::unique_ptr<TObject> objet(ClassType()->Create());
    if (objet && typeid(*objet) == typeid(*this))
        if (auto* table = dynamic_cast<TXiClientServeur_*>(objet.get())) {
            objet.release();
            return table;
        }
    throw EOperationImpossibleCS(Format(SCopieVideImpossible, ClassName()));
}

// Checked operations -------------------------------------------------------------------------

uint32_t TXiClientServeur_::Creer(void* ARecord) {
    VerifierReferences(ARecord);
    if (FGestionnaireOperations) return FGestionnaireOperations->Creer(ARecord);
    const bool avecIdent = FIndexIdent != nullptr;
    if (avecIdent) {
        // The level opens before the counter moves, so that a rollback restores it.
        OuvrirNiveauSiDemande();
        SetIdentArticle(ARecord, ProchainIdent());
    }
    // A failed creation, refused or raised by a hook or by the copy, gives its ident back.
    uint32_t numero = 0;
    try {
        numero = Inserer(ARecord);
    } catch (...) {
        if (avecIdent) --FCompteurIdent;
        throw;
    }
    if (numero != 0) return numero;
    if (avecIdent) --FCompteurIdent;
    throw EExceptionCreationImpossible(this);
}

bool TXiClientServeur_::Modifier(uint32_t ANumero, void* ARecord) {
    if (!Existe(ANumero)) throw EExceptionArticleInexistant(this, ANumero);
    const void* stocke = RecordDe(ANumero);
    std::vector<TReferencement*> invalides;
    for (const auto& r : FReferencements)
        if (!r->MemeReference(ARecord, stocke) && !r->EstValide(ARecord)) invalides.push_back(r.get());
    if (!invalides.empty()) throw EExceptionReferencementInvalide(std::move(invalides));
    if (GetIdentArticle(ARecord) != GetIdentArticle(stocke)) throw EExceptionModificationIdent();
    if (FGestionnaireOperations) return FGestionnaireOperations->Modifier(ANumero, ARecord);
    if (!Remplacer(ANumero, ARecord)) throw EExceptionModificationImpossible();
    return true;
}

bool TXiClientServeur_::Supprimer(uint32_t ANumero) {
    if (ANumero != 0 && ArticleReference(ANumero))
        throw EExceptionReferencementArticleSurSuppression(this, ANumero);
    if (FGestionnaireOperations) return FGestionnaireOperations->Supprimer(ANumero);
    if (!Retirer(ANumero)) throw EExceptionArticleInexistant(this, ANumero);
    return true;
}

// Referencing declarations -------------------------------------------------------------------

TChampXi TXiClientServeur_::ChampObligatoire(StringView ANomChamp) const {
    const TChampXi champ = FournisseurChampsXi().Champ(InfosArticle().TypeInfo, ANomChamp);
    if (!champ) throw Exception(u"Reference champ invalide : " + String(ANomChamp));
    return champ;
}

void TXiClientServeur_::AjouterReferencement(std::unique_ptr<TReferencement> AReferencement) {
    TReferencement* r = AReferencement.get();
    FReferencements.push_back(std::move(AReferencement));
    r->Attacher();
}

void TXiClientServeur_::DeclarerReferencement(StringView ANomChamp, TXiClientServeur_* ATable,
                                              bool ANullAutorise) {
    for (const TChampXi& champ : FournisseurChampsXi().Champs(InfosArticle().TypeInfo, ANomChamp)) {
        if (!champ) throw Exception(u"Reference champ invalide : " + String(ANomChamp));
        AjouterReferencement(
            std::make_unique<TReferencementSimple>(champ, this, ANullAutorise, false, ATable));
    }
}

void TXiClientServeur_::DeclarerReferencementParIdent(StringView ANomChamp, TXiClientServeur_* ATable,
                                                      bool ANullAutorise) {
    for (const TChampXi& champ : FournisseurChampsXi().Champs(InfosArticle().TypeInfo, ANomChamp)) {
        if (!champ) throw Exception(u"Reference champ invalide : " + String(ANomChamp));
        AjouterReferencement(
            std::make_unique<TReferencementSimple>(champ, this, ANullAutorise, true, ATable));
    }
}

void TXiClientServeur_::DeclarerReferencementParGenre(StringView ANomChamps, StringView ANomChampGenre,
                                                      bool ANullAutorise, bool AParIdent,
                                                      const TTypeInfo* ATypeGenre) {
    const TChampXi genre = ChampObligatoire(ANomChampGenre);
    std::vector<TXiClientServeur_*> tables;
    if (FAssocGenre)
        if (const auto* declarees = FAssocGenre->TablesDeGenre(ATypeGenre)) tables = *declarees;
    for (const TChampXi& champ : FournisseurChampsXi().Champs(InfosArticle().TypeInfo, ANomChamps)) {
        if (!champ) throw Exception(u"Reference champ invalide : " + String(ANomChamps));
        AjouterReferencement(std::make_unique<TReferencementParGenre>(champ, this, ANullAutorise, AParIdent,
                                                                      genre, ATypeGenre, tables));
    }
}

TReferencement* TXiClientServeur_::ReferencementSurChamp(const TChampXi& AChamp) const {
    for (const auto& r : FReferencements)
        if (r->Champ() == AChamp) return r.get();
    return nullptr;
}

void TXiClientServeur_::DeclarerValeurInterdite(StringView ANomChamp, uint32_t AValeur) {
    auto* r = dynamic_cast<TReferencementSimple*>(ReferencementSurChamp(ChampObligatoire(ANomChamp)));
    if (!r) throw Exception(u"Referencement non declare sur champ : " + String(ANomChamp));
    r->AjouterValeurInterdite(AValeur);
}

void TXiClientServeur_::DeclarerValeurHorsReference(StringView ANomChamp, uint32_t AValeur) {
    auto* r = dynamic_cast<TImplReferencement*>(ReferencementSurChamp(ChampObligatoire(ANomChamp)));
    if (!r) throw Exception(u"Referencement non declare sur champ : " + String(ANomChamp));
    r->AccepterValeurHorsReference(AValeur);
}

void TXiClientServeur_::DeclarerValeurInterditeParGenre(StringView ANomChamp, int64_t AGenre,
                                                        uint32_t AValeur) {
    auto* r = dynamic_cast<TReferencementParGenre*>(ReferencementSurChamp(ChampObligatoire(ANomChamp)));
    if (!r) throw Exception(u"Referencement non declare sur champ : " + String(ANomChamp));
    r->AjouterValeurInterdite(AGenre, AValeur);
}

// Reference queries --------------------------------------------------------------------------

void TXiClientServeur_::ReferencementsInvalides(const void* ARecord,
                                                std::vector<TReferencement*>& AReferencements) {
    AReferencements.clear();
    for (const auto& r : FReferencements)
        if (!r->EstValide(ARecord)) AReferencements.push_back(r.get());
}

void TXiClientServeur_::VerifierReferences(const void* ARecord) {
    std::vector<TReferencement*> invalides;
    ReferencementsInvalides(ARecord, invalides);
    if (!invalides.empty()) throw EExceptionReferencementInvalide(std::move(invalides));
}

bool TXiClientServeur_::ReferencesValides(uint32_t ANumero) {
    if (!Existe(ANumero)) return false;
    const void* record = RecordDe(ANumero);
    for (const auto& r : FReferencements)
        if (!r->EstValide(record)) return false;
    return true;
}

void TXiClientServeur_::SetVerificationDifferee(bool AValeur) {
    if (FVerificationDifferee == AValeur) return;
    FVerificationDifferee = AValeur;
    if (AValeur) return;
    for (uint32_t n : *this) {
        if (ReferencesValides(n)) continue;
        std::vector<TReferencement*> invalides;
        ReferencementsInvalides(RecordDe(n), invalides);
        FVerificationDifferee = true;
        throw EExceptionReferencementInvalide(std::move(invalides));
    }
}

bool TXiClientServeur_::ArticleReference(uint32_t ANumero) {
    std::vector<uint32_t> numeros;
    for (TReferencement* r : FReferencementsEntrants) {
        r->ListeNumerosReferencant(this, ANumero, numeros, true);
        if (!numeros.empty()) return true;
    }
    return false;
}

bool TXiClientServeur_::EstReference(uint32_t ANumero, TXiClientServeur_* ATableSource) {
    std::vector<uint32_t> numeros;
    for (TReferencement* r : FReferencementsEntrants) {
        if (r->Owner() != ATableSource) continue;
        r->ListeNumerosReferencant(this, ANumero, numeros, true);
        if (!numeros.empty()) return true;
    }
    return false;
}

uint32_t TXiClientServeur_::NombreReferences(uint32_t ANumero) {
    uint32_t nombre = 0;
    std::vector<uint32_t> numeros;
    for (TReferencement* r : FReferencementsEntrants) {
        r->ListeNumerosReferencant(this, ANumero, numeros, true);
        nombre += uint32_t(numeros.size());
    }
    return nombre;
}

void TXiClientServeur_::NumerosReferencants(uint32_t ANumero, TXiClientServeur_* ATableSource,
                                            std::vector<uint32_t>& ANumeros) {
    ANumeros.clear();
    std::vector<uint32_t> numeros;
    for (TReferencement* r : FReferencementsEntrants) {
        if (r->Owner() != ATableSource) continue;
        r->ListeNumerosReferencant(this, ANumero, numeros, false);
        ANumeros.insert(ANumeros.end(), numeros.begin(), numeros.end());
    }
}
