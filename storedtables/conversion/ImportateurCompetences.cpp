#include "storedtables/conversion/ImportateurCompetences.h"

#include "data/xi/TransactionBase.h"
#include "foundation/rtl/Exceptions.h"
#include "host/ParametresProcessus.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/competences/TableBrv_RelationEleveSousItem.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

TLX_CLASS_IMPL(TImportateurCompetences)

namespace {

// The attribute's text; empty when absent.
String AttributCompetences(const TNoeudXML& ANoeud, const char16_t* ANom) {
    return ANoeud.GetAttribute(ANom);
}

// A decimal integer (an optional sign, digits, nothing else, within 32 bits); false otherwise.
bool EntierCompetences(const String& ATexte, int32_t& AValeur) {
    size_t i = 0;
    bool negatif = false;
    if (i < ATexte.size() && (ATexte[i] == u'-' || ATexte[i] == u'+')) negatif = ATexte[i++] == u'-';
    if (i == ATexte.size()) return false;
    int64_t v = 0;
    for (; i < ATexte.size(); ++i) {
        if (ATexte[i] < u'0' || ATexte[i] > u'9') return false;
        v = v * 10 + (ATexte[i] - u'0');
        if (v > int64_t(INT32_MAX) + 1) return false;
    }
    if (negatif) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    AValeur = int32_t(v);
    return true;
}

int32_t OrdreCompetences(const TNoeudXML& ANoeud) {
    int32_t v = 0;
    return EntierCompetences(AttributCompetences(ANoeud, u"Ordre"), v) ? v : 0;
}

std::vector<TNoeudXML> EnfantsElements(const TNoeudXML& ANoeud) {
    std::vector<TNoeudXML> enfants;
    for (TNoeudXML n = ANoeud.FirstChild(); n; n = n.NextSibling())
        if (n.NodeType() == ntElement) enfants.push_back(n);
    return enfants;
}

bool EstCodeNational(const String& ACode) {
    static const char16_t* const codes[] = {u"B2I Collège", u"B2I Lycée", u"LVE-A2", u"LANGFRANC", u"MATH",
                                            u"INFCOM",      u"HUMAN",     u"CIVIQ",  u"AUTOINI",   u"CSCT"};
    return std::any_of(std::begin(codes), std::end(codes), [&](const char16_t* c) { return ACode == c; });
}

// Refuses what the reference file may not hold: a document type, an element deeper than the
// limit, a text or attribute longer than the limit.
void VerifierDocumentCompetences(const TDocumentXML& ADocument, const TLimitesFichierCompetences& ALimites) {
    for (TNoeudXML n = ADocument.Node().FirstChild(); n; n = n.NextSibling())
        if (n.NodeType() == ntTypeDocument) throw EFOpenError(u"competences.xml : déclaration de type refusée");
    std::vector<std::pair<TNoeudXML, int32_t>> pile{{ADocument.DocumentElement(), 1}};
    while (!pile.empty()) {
        auto [noeud, profondeur] = pile.back();
        pile.pop_back();
        if (!noeud) continue;
        if (profondeur > ALimites.Profondeur) throw EFOpenError(u"competences.xml : profondeur excessive");
        for (const TNoeudXML& a : noeud.Attributes())
            if (a.NodeValue().size() > ALimites.TailleTexte) throw EFOpenError(u"competences.xml : texte trop long");
        for (TNoeudXML e = noeud.FirstChild(); e; e = e.NextSibling()) {
            if (e.NodeType() == ntElement)
                pile.emplace_back(e, profondeur + 1);
            else if (e.NodeValue().size() > ALimites.TailleTexte)
                throw EFOpenError(u"competences.xml : texte trop long");
        }
    }
}

std::unique_ptr<TImportateurCompetences> g_importateurCompetences;
String g_fichierCompetences;
TLimitesFichierCompetences g_limitesCompetences;

TImportateurCompetencesBase* FabriqueImportateurCompetences(TBaseXi* ABaseXi, bool AOlderOrdreWins,
                                                            bool AImportSocleComm) {
    return TImportateurCompetenceFactrory::GetImportateurCompetence(ABaseXi, AOlderOrdreWins, AImportSocleComm);
}

struct TInstallationImportateurCompetences {
    TInstallationImportateurCompetences() { InstallerFabriqueImportateurCompetence(&FabriqueImportateurCompetences); }
    ~TInstallationImportateurCompetences() {
        InstallerFabriqueImportateurCompetence(nullptr);
        TImportateurCompetenceFactrory::Liberer();
    }
} g_installationImportateurCompetences;

} // namespace

// What one run works on: the tables of the base.
struct TImportateurCompetences::TContexte {
    TXiPalier* Paliers;
    TXiPilierDeCompetence* Piliers;
    TXiRelationPalierPilierDeCompetence* Placements;
    TXiElementPilierDeCompetence* Elements;
    TXiCompetence* Competences;
    TXiSousItem* SousItems;
    TXiRelationEleveSousItem* Resultats;
};

TImportateurCompetences::TImportateurCompetences(TBaseXi* ABaseXi, const String& AFichier,
                                                 const TLimitesFichierCompetences& ALimites)
    : TImportateurCompetencesBase(), FBaseXi(ABaseXi) {
    std::ifstream f(ToUtf8(AFichier), std::ios::binary);
    if (!f) throw EFOpenError(AFichier);
    f.seekg(0, std::ios::end);
    const std::streamoff taille = f.tellg();
    if (taille < 0 || uint64_t(taille) > ALimites.TailleFichier) throw EFOpenError(AFichier);
    f.seekg(0);
    std::string octets(size_t(taille), '\0');
    if (taille > 0 && !f.read(octets.data(), taille)) throw EFOpenError(AFichier);
    if (octets.find("<!DOCTYPE") != std::string::npos) throw EFOpenError(AFichier);
    FDocument = TDocumentXML::Creer();
    if (!FDocument.LoadOctets(octets)) throw EDOMException(FDocument.ParseError().Raison);
    VerifierDocumentCompetences(FDocument, ALimites);
}

TImportateurCompetences::~TImportateurCompetences() {
    TImportateurCompetenceFactrory::ResetFImportateur(this);
}

template <class F>
void TImportateurCompetences::DansTransaction(F AOperation) {
    if (!FBaseXi->GestionnaireTransactions() || FBaseXi->EnTransaction()) {
        AOperation();
        return;
    }
    ComPtr<ITransactionBase> transaction;
    FBaseXi->DebuterTransaction(false, transaction);
    try {
        AOperation();
    } catch (...) {
        transaction->Annuler();
        throw;
    }
    transaction->Valider();
}

// Writes of stages, pillars and placements ------------------------------------------------------------

TEcrituresReferentiel& TImportateurCompetences::Ecritures() {
    static TEcrituresReferentiel ecritures;
    return ecritures;
}

void TImportateurCompetences::SetEcritures(const TEcrituresReferentiel& AEcritures) {
    Ecritures() = AEcritures;
}

uint32_t TImportateurCompetences::CreerPalier(TXiPalier* ATable, TypePalier& ALigne) {
    uint32_t n = 0;
    if (Ecritures().CreerPalier && Ecritures().CreerPalier(FBaseXi, ALigne, n)) return n;
    return ATable->CreerArticle(ALigne);
}

void TImportateurCompetences::ModifierPalier(TXiPalier* ATable, uint32_t ANumero, TypePalier& ALigne) {
    if (Ecritures().ModifierPalier && Ecritures().ModifierPalier(FBaseXi, ANumero, ALigne)) return;
    ATable->ModifierArticle(ANumero, ALigne);
}

uint32_t TImportateurCompetences::CreerPilier(TXiPilierDeCompetence* ATable, TypePilierDeCompetence& ALigne) {
    uint32_t n = 0;
    if (Ecritures().CreerPilier && Ecritures().CreerPilier(FBaseXi, ALigne, n)) return n;
    return ATable->CreerArticle(ALigne);
}

void TImportateurCompetences::ModifierPilier(TXiPilierDeCompetence* ATable, uint32_t ANumero,
                                             TypePilierDeCompetence& ALigne) {
    const TypePilierDeCompetence avant = ATable->GetArticleExistant(ANumero)->Contenu();
    if (Ecritures().ModifierPilier && Ecritures().ModifierPilier(FBaseXi, ANumero, avant, ALigne)) return;
    ATable->ModifierArticle(ANumero, ALigne);
}

uint32_t TImportateurCompetences::CreerPlacement(TXiRelationPalierPilierDeCompetence* ATable,
                                                 TypeRelationPalierPilierDeCompetence& ALigne) {
    uint32_t n = 0;
    if (Ecritures().CreerPlacement && Ecritures().CreerPlacement(FBaseXi, ALigne, n)) return n;
    return ATable->CreerArticle(ALigne);
}

void TImportateurCompetences::ModifierPlacement(TXiRelationPalierPilierDeCompetence* ATable, uint32_t ANumero,
                                                TypeRelationPalierPilierDeCompetence& ALigne) {
    if (Ecritures().ModifierPlacement && Ecritures().ModifierPlacement(FBaseXi, ANumero, ALigne)) return;
    ATable->ModifierArticle(ANumero, ALigne);
}

// Stages --------------------------------------------------------------------------------------------

void TImportateurCompetences::ImporterPaliers() {
    auto* paliers = FBaseXi->GetTableDeClasse<TXiPalier>();
    if (!paliers) return;
    DansTransaction([&] {
        FPaliersVus.clear();
        int32_t bas = -1;
        for (uint32_t n : *paliers) bas = std::min(bas, paliers->GetArticleExistant(n)->Contenu().Ordre);
        --bas;
        for (const TNoeudXML& noeud : FDocument.Node().SelectNodes(u"//Palier")) {
            const String code = AttributCompetences(noeud, u"IDPalier");
            uint32_t trouve = paliers->ChercherParCode(code);
            TypePalier existant{};
            if (trouve != 0) existant = paliers->GetArticleExistant(trouve)->Contenu();
            if (trouve != 0 && existant.DepuisXML && !FImportSocleComm) continue;
            TypePalier ligne = existant;
            if (trouve == 0) paliers->RemplirArticleDefaut(ligne);
            ligne.Libelle = AttributCompetences(noeud, u"Libelle");
            ligne.Code = code;
            ligne.Ordre = OrdreCompetences(noeud);
            ligne.EquivalenceCadreEuropeen = AttributCompetences(noeud, u"EquivalenceCadreEuropeen");
            ligne.DepuisXML = FImportSocleComm;
            ligne.IdLPC = AttributCompetences(noeud, u"IdLPC");
            const int32_t ordreFichier = ligne.Ordre;
            const uint32_t detenteur = paliers->ChercherParOrdre(ordreFichier);
            const bool echange = detenteur != 0 && detenteur != trouve;
            int32_t provisoire = 0;
            if (echange) ligne.Ordre = provisoire = bas--;
            if (trouve != 0)
                ModifierPalier(paliers, trouve, ligne);
            else
                trouve = CreerPalier(paliers, ligne);
            if (echange) {
                // The stage of the file takes its order, the holder the temporary one.
                TypePalier autre = paliers->GetArticleExistant(detenteur)->Contenu();
                autre.Ordre = bas--;
                ModifierPalier(paliers, detenteur, autre);
                ligne = paliers->GetArticleExistant(trouve)->Contenu();
                ligne.Ordre = ordreFichier;
                ModifierPalier(paliers, trouve, ligne);
                autre.Ordre = provisoire;
                ModifierPalier(paliers, detenteur, autre);
            }
            FPaliersVus.insert(trouve);
        }
        // Elements of older bases had no stage: they take "P3".
        auto* elements = FBaseXi->GetTableDeClasse<TXiElementPilierDeCompetence>();
        const uint32_t p3 = paliers->PalierP3();
        if (!elements || p3 == 0) return;
        std::vector<std::pair<uint32_t, uint32_t>> sansPalier; // ident, number
        for (uint32_t n : *elements) {
            const TypeElementPilierDeCompetence& e = elements->GetArticleExistant(n)->Contenu();
            if (e.NumeroPalier == 0) sansPalier.emplace_back(e.Ident, n);
        }
        std::sort(sansPalier.begin(), sansPalier.end());
        for (const auto& [ident, n] : sansPalier) {
            TypeElementPilierDeCompetence e = elements->GetArticleExistant(n)->Contenu();
            e.NumeroPalier = p3;
            elements->ModifierArticle(n, e);
        }
    });
}

// The reference ------------------------------------------------------------------------------------

void TImportateurCompetences::ImporterReferentiel(int32_t AProfondeur, bool APurger, int32_t AModeSousItems) {
    FSupprimerAbsents = APurger;
    FImportSocleComm = true;
    FImportTermine = false;
    FPiliersVus.clear();
    FPlacementsVus.clear();
    FElementsVus.clear();
    FCompetencesVus.clear();
    FSousItemsVus.clear();
    try {
        ImporterPaliers();
        ImporterPiliers(String(), AProfondeur, AModeSousItems);
        FImportTermine = true;
        if (FSupprimerAbsents) PurgerReferentiel();
    } catch (...) {
        FImportSocleComm = false;
        throw;
    }
    FImportSocleComm = false;
}

void TImportateurCompetences::ImporterPilier(const String& ACode, int32_t AProfondeur) {
    FImportTermine = false; // one pillar met is no whole reference to purge against
    FPiliersVus.clear();
    FPlacementsVus.clear();
    FElementsVus.clear();
    FCompetencesVus.clear();
    FSousItemsVus.clear();
    ImporterPiliers(ACode, AProfondeur, 0);
}

void TImportateurCompetences::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    ImporterReferentiel(3, FSupprimerAbsents, 1);
}

void TImportateurCompetences::ImporterPiliers(const String& AFiltre, int32_t AProfondeur, int32_t AModeSousItems) {
    TContexte C{FBaseXi->GetTableDeClasse<TXiPalier>(),
                FBaseXi->GetTableDeClasse<TXiPilierDeCompetence>(),
                FBaseXi->GetTableDeClasse<TXiRelationPalierPilierDeCompetence>(),
                FBaseXi->GetTableDeClasse<TXiElementPilierDeCompetence>(),
                FBaseXi->GetTableDeClasse<TXiCompetence>(),
                FBaseXi->GetTableDeClasse<TXiSousItem>(),
                FBaseXi->GetTableDeClasse<TXiRelationEleveSousItem>()};
    if (!C.Paliers || !C.Piliers || !C.Placements || !C.Elements || !C.Competences || !C.SousItems) return;
    DansTransaction([&] {
        int32_t haut = -1, basP = 0;
        for (uint32_t n : *C.Piliers) {
            const int32_t ordre = C.Piliers->GetArticleExistant(n)->Contenu().Ordre;
            haut = std::max(haut, ordre);
            basP = std::min(basP, ordre);
        }
        ++haut;
        --basP;
        for (const TNoeudXML& noeud : FDocument.Node().SelectNodes(u"//PilierDeCompetence")) {
            const String code = AttributCompetences(noeud, u"Code");
            if (!AFiltre.empty() && code != AFiltre) continue;
            const int32_t ordreFichier = OrdreCompetences(noeud);
            uint32_t pilier = C.Piliers->ChercherParCode(code, false);
            if (pilier == 0)
                for (uint32_t n : *C.Piliers)
                    if (LibellesEgaux(C.Piliers->GetArticleExistant(n)->Contenu().Code, code)) {
                        pilier = n;
                        break;
                    }
            if (pilier != 0) {
                TypePilierDeCompetence p = C.Piliers->GetArticleExistant(pilier)->Contenu();
                if (p.DepuisXML && !EstCodeNational(p.Code)) continue;
                if (!p.DepuisXML || FImportSocleComm) {
                    p.Code = code;
                    p.Libelle = AttributCompetences(noeud, u"Libelle");
                    p.LibelleCourt = AttributCompetences(noeud, u"LibelleCourt");
                    int32_t ordre = ordreFichier;
                    const uint32_t detenteur = C.Piliers->ChercherParOrdre(ordreFichier);
                    if (detenteur != 0 && detenteur != pilier) {
                        ++haut;
                        if (FOlderOrdreWins) {
                            ordre = haut;
                        } else {
                            try {
                                TypePilierDeCompetence d = C.Piliers->GetArticleExistant(detenteur)->Contenu();
                                d.Ordre = haut;
                                ModifierPilier(C.Piliers, detenteur, d);
                            } catch (const Exception&) {
                            }
                        }
                    }
                    p.Ordre = ordre;
                    ModifierPilier(C.Piliers, pilier, p);
                }
            } else {
                if (const uint32_t detenteur = C.Piliers->ChercherParOrdre(ordreFichier)) {
                    try {
                        TypePilierDeCompetence d = C.Piliers->GetArticleExistant(detenteur)->Contenu();
                        d.Ordre = basP;
                        ModifierPilier(C.Piliers, detenteur, d);
                    } catch (const Exception&) {
                    }
                    --basP;
                }
                TypePilierDeCompetence p;
                C.Piliers->RemplirArticleDefaut(p);
                p.Libelle = AttributCompetences(noeud, u"Libelle");
                p.LibelleCourt = AttributCompetences(noeud, u"LibelleCourt");
                p.Code = code;
                p.Ordre = ordreFichier;
                p.OrigineCreation = TXiPilierDeCompetence::OrigineDeCode(code);
                p.DepuisXML = true;
                pilier = CreerPilier(C.Piliers, p);
            }
            FPiliersVus.insert(pilier);

            for (const TNoeudXML& placementXml : EnfantsElements(noeud)) {
                const uint32_t palier = C.Paliers->ChercherParCode(AttributCompetences(placementXml, u"IDPalier"));
                uint32_t placement = C.Placements->ChercherRelation(palier, pilier);
                TypeRelationPalierPilierDeCompetence existant{};
                if (placement != 0) existant = C.Placements->GetArticleExistant(placement)->Contenu();
                if (placement == 0 || !existant.DepuisXML || FImportSocleComm) {
                    TypeRelationPalierPilierDeCompetence r = existant;
                    if (placement == 0) C.Placements->RemplirArticleDefaut(r);
                    r.NumeroPalier = palier;
                    r.NumeroPilierDeCompetence = pilier;
                    r.LectureSeule = AttributCompetences(placementXml, u"LectureSeule") == u"true";
                    r.AvecSousItems = false;
                    r.ReferenceBO = AttributCompetences(placementXml, u"ReferenceBO");
                    r.AvecValidationDomaine = false;
                    r.DepuisXML = true;
                    r.OrdreDansPalier = ordreFichier;
                    r.IdLPC = AttributCompetences(placementXml, u"IdLPC");
                    r.CodeNOTANET = AttributCompetences(placementXml, u"CodeNOTANET");
                    const uint32_t detenteur = C.Placements->ChercherParOrdreDansPalier(palier, r.OrdreDansPalier);
                    if (detenteur != 0 && detenteur != placement) {
                        try {
                            TypeRelationPalierPilierDeCompetence d =
                                C.Placements->GetArticleExistant(detenteur)->Contenu();
                            d.OrdreDansPalier = C.Placements->OrdreSuivantDansPalier(palier);
                            ModifierPlacement(C.Placements, detenteur, d);
                        } catch (const Exception&) {
                        }
                    }
                    if (placement != 0)
                        ModifierPlacement(C.Placements, placement, r);
                    else
                        placement = CreerPlacement(C.Placements, r);
                }
                FPlacementsVus.insert(placement);
                if (pilier != 0 && palier != 0 && AProfondeur >= 1)
                    ImporterElements(C, placementXml, pilier, palier, placement, code != u"P8", AProfondeur,
                                     AModeSousItems);
            }
        }
    });
}

void TImportateurCompetences::ImporterElements(TContexte& C, const TNoeudXML& APlacement, uint32_t APilier,
                                               uint32_t APalier, uint32_t APlacementNumero, bool ABulletin,
                                               int32_t AProfondeur, int32_t AModeSousItems) {
    for (const TNoeudXML& elementXml : EnfantsElements(APlacement)) {
        const int32_t ordre = OrdreCompetences(elementXml);
        uint32_t element = C.Elements->ChercherElement(APilier, APalier, ordre);
        if (element != 0) {
            TypeElementPilierDeCompetence e = C.Elements->GetArticleExistant(element)->Contenu();
            if (!e.DepuisXML || FImportSocleComm) {
                e.Libelle = AttributCompetences(elementXml, u"Libelle");
                C.Elements->ModifierArticle(element, e);
            }
        } else {
            TypeElementPilierDeCompetence e;
            C.Elements->RemplirArticleDefaut(e);
            e.CodeReference = AttributCompetences(elementXml, u"CodeReference");
            e.Ordre = ordre;
            e.Libelle = AttributCompetences(elementXml, u"Libelle");
            e.NumeroPilierDeCompetence = APilier;
            e.NumeroPalier = APalier;
            try {
                element = C.Elements->CreerArticle(e);
            } catch (const Exception&) {
                element = 0;
            }
        }
        FElementsVus.insert(element);
        if (element != 0 && AProfondeur >= 2)
            ImporterCompetences(C, elementXml, element, APlacementNumero, ABulletin, AProfondeur, AModeSousItems);
    }
}

void TImportateurCompetences::ImporterCompetences(TContexte& C, const TNoeudXML& AElementXml, uint32_t AElement,
                                                  uint32_t APlacement, bool ABulletin, int32_t AProfondeur,
                                                  int32_t AModeSousItems) {
    int32_t suivant = -1;
    for (uint32_t n : C.Competences->NumerosCompetencesDeLElement(AElement))
        suivant = std::max(suivant, C.Competences->GetArticleExistant(n)->Contenu().Ordre);
    ++suivant;
    for (const TNoeudXML& k : EnfantsElements(AElementXml)) {
        const String id = AttributCompetences(k, u"ID");
        uint32_t competence = C.Competences->ChercherParIdCompetence(id);
        auto remplir = [&](TypeCompetence& R) {
            R.NumeroElementPilierDeCompetence = AElement;
            R.Ordre = OrdreCompetences(k);
            R.CodeReference = AttributCompetences(k, u"CodeReference");
            R.Libelle = AttributCompetences(k, u"LibelleEtendu");
            R.IdCompetence = id;
            R.IdLPC = AttributCompetences(k, u"IdLPC");
        };
        // Another competence of the element holding the order moves on, or the imported one does.
        auto regleOrdre = [&](TypeCompetence& R, uint32_t ASoi) {
            const uint32_t detenteur = C.Competences->ChercherCompetence(AElement, R.Ordre);
            if (detenteur == 0 || detenteur == ASoi) return;
            if (FOlderOrdreWins) {
                R.Ordre = ++suivant;
                return;
            }
            try {
                TypeCompetence d = C.Competences->GetArticleExistant(detenteur)->Contenu();
                d.Ordre = suivant++;
                C.Competences->ModifierArticle(detenteur, d);
            } catch (const Exception&) {
            }
        };
        try {
            if (competence != 0) {
                const TypeCompetence stockee = C.Competences->GetArticleExistant(competence)->Contenu();
                TypeCompetence r = stockee;
                if (!r.DepuisXML || FImportSocleComm) {
                    remplir(r);
                    if (!(r == stockee)) {
                        regleOrdre(r, competence);
                        C.Competences->ModifierArticle(competence, r);
                    }
                }
            } else {
                TypeCompetence r;
                C.Competences->RemplirArticleDefaut(r);
                remplir(r);
                regleOrdre(r, 0);
                competence = C.Competences->CreerArticle(r);
            }
        } catch (const Exception&) {
            competence = 0;
        }
        if (competence == 0) continue;
        FCompetencesVus.insert(competence);
        if (AProfondeur < 3 || k.SelectNodes(u".//SousItem").empty()) continue;

        bool importer = AModeSousItems != 1 && AModeSousItems != 2;
        bool avecSousItems = true;
        if (AModeSousItems == 1 || AModeSousItems == 2) {
            // The sub-items of the placement's pillar at its stage, and whether pupils have
            // results on any of them.
            std::vector<uint32_t> sousItems;
            bool resultats = false;
            TypeRelationPalierPilierDeCompetence placement{};
            if (C.Placements->TryLireArticle(APlacement, placement)) {
                sousItems = C.SousItems->NumerosSousItemsDePilierEtPalier(placement.NumeroPilierDeCompetence,
                                                                          placement.NumeroPalier);
                if (C.Resultats)
                    for (uint32_t s : sousItems)
                        if (!C.Resultats->NumerosResultatsDuSousItem(s).empty()) resultats = true;
            }
            if (AModeSousItems == 1 && !resultats) {
                importer = true;
            } else {
                if (AModeSousItems == 1) FSousItemsVus.insert(sousItems.begin(), sousItems.end());
                avecSousItems = !sousItems.empty();
            }
        }
        try {
            TypeRelationPalierPilierDeCompetence placement;
            if (C.Placements->TryLireArticle(APlacement, placement)) {
                placement.AvecSousItems = avecSousItems;
                ModifierPlacement(C.Placements, APlacement, placement);
            }
        } catch (const Exception&) {
        }
        if (importer) ImporterSousItems(C, k, competence, ABulletin);
    }
}

void TImportateurCompetences::ImporterSousItems(TContexte& C, const TNoeudXML& ACompetenceXml, uint32_t ACompetence,
                                                bool ABulletin) {
    int32_t suivant = -1;
    for (uint32_t n : C.SousItems->NumerosSousItemsDeLaCompetence(ACompetence))
        suivant = std::max(suivant, C.SousItems->GetArticleExistant(n)->Contenu().Ordre);
    ++suivant;
    // The pillar of the competence's element, for the codes made up for "INFCOM".
    String codePilier;
    bool infcom = false;
    {
        const TypeCompetence c = C.Competences->GetArticleExistant(ACompetence)->Contenu();
        TypeElementPilierDeCompetence e;
        TypePilierDeCompetence p;
        if (C.Elements->TryLireArticle(c.NumeroElementPilierDeCompetence, e) &&
            C.Piliers->TryLireArticle(e.NumeroPilierDeCompetence, p)) {
            codePilier = p.Code;
            infcom = e.NumeroPilierDeCompetence == C.Piliers->PilierINFCOM();
        }
    }
    for (const TNoeudXML& s : ACompetenceXml.SelectNodes(u".//SousItem")) {
        int32_t ordre = 0;
        if (!EntierCompetences(AttributCompetences(s, u"Ordre"), ordre))
            throw EConvertError(u"SousItem : ordre invalide « " + AttributCompetences(s, u"Ordre") + u" »");
        TypeSousItem r{};
        r.NumeroCompetence = ACompetence;
        r.Libelle = AttributCompetences(s, u"Libelle");
        const bool avecCode = s.HasAttribute(u"Code");
        r.EstReferenceParBO = ABulletin;
        r.Ordre = ordre;
        r.Optionnel = AttributCompetences(s, u"Optionnel") == u"true";
        r.IdSousItem = AttributCompetences(s, u"ID");
        r.DepuisXML = false;
        uint32_t sousItem = 0;
        if (avecCode) {
            r.Code = AttributCompetences(s, u"Code");
            if (!r.Code.empty()) sousItem = C.SousItems->ChercherParCode(r.Code);
        } else {
            // Without a code of its own the sub-item is the competence's of that label; a code is
            // made up only for a new one.
            TypeSousItem cle{};
            cle.NumeroCompetence = ACompetence;
            cle.Libelle = r.Libelle;
            sousItem = C.SousItems->IndexLibelleCompetence->Chercher(cle);
            if (sousItem != 0)
                r.Code = C.SousItems->GetArticleExistant(sousItem)->Contenu().Code;
            else if (infcom)
                r.Code = codePilier + u"." + IntToStr(int64_t(C.SousItems->CompteurIdent()) + 1);
        }
        if (sousItem != 0) {
            try {
                const TypeSousItem z = C.SousItems->GetArticleExistant(sousItem)->Contenu();
                if (!z.DepuisXML || FImportSocleComm) {
                    r.NumeroProfesseur = z.NumeroProfesseur;
                    r.NumeroPersonnel = z.NumeroPersonnel;
                    const uint32_t detenteur = C.SousItems->ChercherSousItem(ACompetence, r.Ordre);
                    if (detenteur != 0 && detenteur != sousItem) {
                        if (FOlderOrdreWins) {
                            r.Ordre = ++suivant;
                        } else {
                            TypeSousItem d = C.SousItems->GetArticleExistant(detenteur)->Contenu();
                            d.Ordre = suivant++;
                            C.SousItems->ModifierArticle(detenteur, d);
                        }
                    }
                    C.SousItems->ModifierArticle(sousItem, r);
                }
            } catch (const Exception&) {
            }
            FSousItemsVus.insert(sousItem);
            continue;
        }
        if (const uint32_t detenteur = C.SousItems->ChercherSousItem(ACompetence, r.Ordre)) {
            try {
                TypeSousItem d = C.SousItems->GetArticleExistant(detenteur)->Contenu();
                d.Ordre = suivant;
                C.SousItems->ModifierArticle(detenteur, d);
                ++suivant;
            } catch (const Exception&) {
            }
        }
        try {
            FSousItemsVus.insert(C.SousItems->CreerArticle(r));
        } catch (const Exception&) {
        }
    }
}

// The purge ---------------------------------------------------------------------------------------

void TImportateurCompetences::PurgerReferentiel() {
    if (!FImportTermine) return;
    auto* paliers = FBaseXi->GetTableDeClasse<TXiPalier>();
    auto* piliers = FBaseXi->GetTableDeClasse<TXiPilierDeCompetence>();
    auto* placements = FBaseXi->GetTableDeClasse<TXiRelationPalierPilierDeCompetence>();
    auto* elements = FBaseXi->GetTableDeClasse<TXiElementPilierDeCompetence>();
    auto* competences = FBaseXi->GetTableDeClasse<TXiCompetence>();
    auto* sousItems = FBaseXi->GetTableDeClasse<TXiSousItem>();
    if (!paliers || !piliers || !placements || !elements || !competences || !sousItems) return;
    auto vu = [](const std::set<uint32_t>& AEnsemble, uint32_t ANumero) { return AEnsemble.count(ANumero) != 0; };
    // A row still used elsewhere (pupils' results, classes' links) stays: its deletion is refused.
    auto supprimer = [](TXiClientServeur_* ATable, uint32_t ANumero) {
        try {
            ATable->Supprimer(ANumero);
        } catch (const Exception&) {
        }
    };
    auto supprimerCompetence = [&](uint32_t ACompetence) {
        for (uint32_t s : sousItems->NumerosSousItemsDeLaCompetence(ACompetence)) supprimer(sousItems, s);
        supprimer(competences, ACompetence);
    };
    auto supprimerElement = [&](uint32_t AElement) {
        for (uint32_t c : competences->NumerosCompetencesDeLElement(AElement)) supprimerCompetence(c);
        supprimer(elements, AElement);
    };
    DansTransaction([&] {
        if (FImportSocleComm) {
            for (uint32_t n : placements->TousLesNumeros()) {
                const TypeRelationPalierPilierDeCompetence& r = placements->GetArticleExistant(n)->Contenu();
                if (r.LectureSeule && r.DepuisXML && !vu(FPlacementsVus, n)) supprimer(placements, n);
            }
            for (uint32_t n : paliers->TousLesNumeros())
                if (!vu(FPaliersVus, n) && placements->NumerosRelationsDuPalier(n).empty()) {
                    for (uint32_t e : elements->NumerosElementsDuPalier(n)) supprimerElement(e);
                    supprimer(paliers, n);
                }
            for (uint32_t n : piliers->TousLesNumeros())
                if (!vu(FPiliersVus, n) && placements->NumerosRelationsDuPilier(n).empty()) {
                    for (uint32_t e : elements->NumerosElementsDuPilier(n)) supprimerElement(e);
                    supprimer(piliers, n);
                }
        }
        for (uint32_t p : FPlacementsVus) {
            TypeRelationPalierPilierDeCompetence r;
            if (p == 0 || !placements->TryLireArticle(p, r)) continue;
            for (uint32_t e : elements->NumerosElementsDePilierEtPalier(r.NumeroPilierDeCompetence, r.NumeroPalier)) {
                if (!vu(FElementsVus, e)) {
                    supprimerElement(e);
                    continue;
                }
                for (uint32_t c : competences->NumerosCompetencesDeLElement(e)) {
                    if (!vu(FCompetencesVus, c)) {
                        supprimerCompetence(c);
                        continue;
                    }
                    for (uint32_t s : sousItems->NumerosSousItemsDeLaCompetence(c))
                        if (!vu(FSousItemsVus, s)) supprimer(sousItems, s);
                }
            }
        }
    });
}

// The factory -------------------------------------------------------------------------------------

TImportateurCompetences* TImportateurCompetenceFactrory::GetImportateurCompetence(TBaseXi* ABaseXiBrv,
                                                                                 bool AOlderOrdreWins,
                                                                                 bool AImportSocleComm) {
    if (!ABaseXiBrv) return nullptr;
    try {
        if (!g_importateurCompetences || g_importateurCompetences->BaseXi() != ABaseXiBrv) {
            // Without the file there is no importer: told apart before its opening raises (a base's
            // read asks for it).
            std::error_code erreur;
            if (!std::filesystem::exists(ToUtf8(Fichier()), erreur)) {
                g_importateurCompetences.reset();
                return nullptr;
            }
            g_importateurCompetences.reset();
            g_importateurCompetences =
                std::make_unique<TImportateurCompetences>(ABaseXiBrv, Fichier(), g_limitesCompetences);
        }
    } catch (const Exception&) {
        return nullptr;
    }
    g_importateurCompetences->FOlderOrdreWins = AOlderOrdreWins;
    g_importateurCompetences->FImportSocleComm = AImportSocleComm;
    return g_importateurCompetences.get();
}

void TImportateurCompetenceFactrory::ResetFImportateur(TObject* ASender) {
    if (g_importateurCompetences && g_importateurCompetences.get() == ASender) (void)g_importateurCompetences.release();
}

void TImportateurCompetenceFactrory::SetFichier(const String& AFichier) {
    g_fichierCompetences = AFichier;
    Liberer();
}

String TImportateurCompetenceFactrory::Fichier() {
    if (!g_fichierCompetences.empty()) return g_fichierCompetences;
    String dossier = CheminExecutable();
    const size_t barre = dossier.find_last_of(u'/');
    dossier = barre == String::npos ? String() : dossier.substr(0, barre + 1);
    return dossier + u"competences.xml";
}

void TImportateurCompetenceFactrory::SetLimites(const TLimitesFichierCompetences& ALimites) {
    g_limitesCompetences = ALimites;
    Liberer();
}

void TImportateurCompetenceFactrory::Liberer() {
    g_importateurCompetences.reset();
}
