#include "storedtables/conversion/ChargeurOrientations.h"

#include "data/xi/BaseXi.h"
#include "data/xi/TransactionBase.h"
#include "foundation/rtl/Exceptions.h"
#include "host/ParametresProcessus.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/orientation/TableBrv_Nature.h"
#include "tables/orientation/TableBrv_Option.h"
#include "tables/orientation/TableBrv_Orientation.h"
#include "tables/orientation/TableBrv_RelationOrientationNiveau.h"
#include "tables/orientation/TableBrv_RelationSpeOption.h"
#include "tables/orientation/TableBrv_Spe.h"
#include "tables/references/TableBrv_Niveau.h"

#include <filesystem>
#include <fstream>

namespace {

String g_fichierOrientations;
TLimitesFichierOrientations g_limitesOrientations;
// Installed by other units' static initialisation: built at its first use, whatever their order.
TCreationsOrientations& CreationsOrientationsInstallees() {
    static TCreationsOrientations creations;
    return creations;
}

// Refuses what the nomenclature may not hold: a document type, an element deeper than the
// limit, a text or attribute longer than the limit.
void VerifierDocumentOrientations(const TDocumentXML& ADocument, const TLimitesFichierOrientations& ALimites) {
    for (TNoeudXML n = ADocument.Node().FirstChild(); n; n = n.NextSibling())
        if (n.NodeType() == ntTypeDocument) throw EFOpenError(u"Orientations.xml : déclaration de type refusée");
    std::vector<std::pair<TNoeudXML, int32_t>> pile{{ADocument.DocumentElement(), 1}};
    while (!pile.empty()) {
        auto [noeud, profondeur] = pile.back();
        pile.pop_back();
        if (!noeud) continue;
        if (profondeur > ALimites.Profondeur) throw EFOpenError(u"Orientations.xml : profondeur excessive");
        for (const TNoeudXML& a : noeud.Attributes())
            if (a.NodeValue().size() > ALimites.TailleTexte) throw EFOpenError(u"Orientations.xml : texte trop long");
        for (TNoeudXML e = noeud.FirstChild(); e; e = e.NextSibling()) {
            if (e.NodeType() == ntElement)
                pile.emplace_back(e, profondeur + 1);
            else if (e.NodeValue().size() > ALimites.TailleTexte)
                throw EFOpenError(u"Orientations.xml : texte trop long");
        }
    }
}

// The run of AOperation in a base transaction when the base can open one and none is open.
// What the operation did before a refusal is kept: the transaction is committed either way.
template <class F>
void DansTransactionOrientations(TBaseXi& ABase, F AOperation) {
    ComPtr<ITransactionBase> transaction;
    if (ABase.GestionnaireTransactions() && !ABase.EnTransaction()) ABase.DebuterTransaction(false, transaction);
    try {
        AOperation();
    } catch (const std::exception&) {
        if (transaction) transaction->Valider();
        throw;
    }
    if (transaction) transaction->Valider();
}

// What one load works on.
struct TTablesOrientations {
    TBaseXi* Base;
    TXiNiveau* Niveaux;
    TXiOrientation* Orientations;
    TXiSpecialite* Specialites;
    TXiOption* Options;
    TXiRelationSpecialiteOption* SpecialitesOptions;
    TXiNature* Natures;
    TXiRelationOrientationNiveau* OrientationsNiveaux;
};

template <class T, class F>
uint32_t CreerLigneOrientations(TXiClientServeur<T>& ATable, F ARemplir) {
    T ligne;
    ATable.RemplirArticleDefaut(ligne);
    ARemplir(ligne);
    return ATable.CreerArticle(ligne);
}

void ChargerSpecialite(TTablesOrientations& T, const TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE& ASpecialite,
                       uint32_t AOrientation) {
    const String libelle = ASpecialite.Libelle();
    uint32_t specialite = T.Specialites->ChercherSpecialite(AOrientation, libelle);
    const TCreationsOrientations& creations = TNomenclatureOrientations::Creations();
    if (specialite == 0 &&
        !(creations.Specialite && creations.Specialite(T.Base, libelle, AOrientation, specialite)))
        specialite = CreerLigneOrientations(*T.Specialites, [&](TypeSpecialite& S) {
            S.Libelle = libelle;
            S.NumeroOrientation = AOrientation;
        });
    for (const TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION& o : ASpecialite.Items()) {
        const String texte1 = o.Libelle(), texte2 = o.Libelle2(), texte3 = o.Libelle3();
        uint32_t option = T.Options->ChercherOption(texte1, texte2, texte3);
        if (option == 0)
            option = CreerLigneOrientations(*T.Options, [&](TypeOption& P) {
                P.Option1 = texte1;
                P.Option2 = texte2;
                P.Option3 = texte3;
            });
        uint32_t paire = T.SpecialitesOptions->RelationPourSpecialiteEtOption(specialite, option);
        if (paire == 0 &&
            !(creations.SpecialiteOption && creations.SpecialiteOption(T.Base, specialite, option, paire)))
            CreerLigneOrientations(*T.SpecialitesOptions, [&](TypeRelationSpecialiteOption& R) {
                R.NumeroSpecialite = specialite;
                R.NumeroOption = option;
            });
    }
}

void ChargerOrientation(TTablesOrientations& T, const TXMLORIENTATIONS_NIVEAU_ORIENTATION& AOrientation,
                        uint32_t ANiveau) {
    const String libelle = AOrientation.Libelle();
    uint32_t orientation = T.Orientations->ChercherOrientation(libelle);
    // An orientation already there keeps its cycle.
    if (orientation == 0)
        orientation = CreerLigneOrientations(*T.Orientations, [&](TypeOrientation& O) {
            O.Libelle = libelle;
            O.Cycle = TypeCycle(CycleDeTexteOrientations(AOrientation.Cycle()));
        });
    for (const TXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE& s : AOrientation.Items())
        ChargerSpecialite(T, s, orientation);
    const String texteNature = AOrientation.Nature();
    uint32_t nature = T.Natures->NatureDeLibelle(texteNature);
    if (nature == 0)
        nature = CreerLigneOrientations(*T.Natures, [&](TypeNature& N) { N.Libelle = texteNature; });
    // A level takes an orientation once: an orientation listed twice under a level, or already
    // open to it, keeps its link (and its nature) rather than ending the load on a refusal.
    TypeRelationOrientationNiveau cle{};
    cle.NumeroNiveau = ANiveau;
    cle.NumeroOrientation = orientation;
    if (T.OrientationsNiveaux->IndexNiveauOrientation->Chercher(cle) != 0) return;
    CreerLigneOrientations(*T.OrientationsNiveaux, [&](TypeRelationOrientationNiveau& R) {
        R.NumeroNiveau = ANiveau;
        R.NumeroOrientation = orientation;
        R.NumeroNature = nature;
    });
}

} // namespace

TXMLORIENTATIONS ChargerDocumentOrientations(const String& AFichier, const TLimitesFichierOrientations& ALimites) {
    std::ifstream f(ToUtf8(AFichier), std::ios::binary);
    if (!f) throw EFOpenError(AFichier);
    f.seekg(0, std::ios::end);
    const std::streamoff taille = f.tellg();
    if (taille < 0 || uint64_t(taille) > ALimites.TailleFichier) throw EFOpenError(AFichier);
    f.seekg(0);
    std::string octets(size_t(taille), '\0');
    if (taille > 0 && !f.read(octets.data(), taille)) throw EFOpenError(AFichier);
    if (octets.find("<!DOCTYPE") != std::string::npos) throw EFOpenError(AFichier);
    TDocumentXML document = TDocumentXML::Creer();
    if (!document.LoadOctets(octets)) throw EDOMException(document.ParseError().Raison);
    VerifierDocumentOrientations(document, ALimites);
    const TNoeudXML racine = document.DocumentElement();
    if (!racine || racine.NodeName() != TXMLORIENTATIONS::NomElement)
        throw EDOMException(u"Orientations.xml : élément racine inattendu");
    return TXMLORIENTATIONS(racine);
}

TXMLORIENTATIONS NouveauDocumentOrientations() {
    const TDocumentXML document = TDocumentXML::Creer();
    const TNoeudXML racine = document.CreateElement(TXMLORIENTATIONS::NomElement);
    document.SetDocumentElement(racine);
    return TXMLORIENTATIONS(racine);
}

uint8_t CycleDeTexteOrientations(const String& ATexte) {
    if (LibellesEgaux(ATexte, u"C")) return CycleCourt;
    if (LibellesEgaux(ATexte, u"L")) return CycleLong;
    return CycleIndetermine;
}

void ChargerNomenclatureOrientations(TBaseXi* ABaseXi) {
    if (!ABaseXi) return;
    try {
        TTablesOrientations T{ABaseXi,
                              ABaseXi->GetTableDeClasse<TXiNiveau>(),
                              ABaseXi->GetTableDeClasse<TXiOrientation>(),
                              ABaseXi->GetTableDeClasse<TXiSpecialite>(),
                              ABaseXi->GetTableDeClasse<TXiOption>(),
                              ABaseXi->GetTableDeClasse<TXiRelationSpecialiteOption>(),
                              ABaseXi->GetTableDeClasse<TXiNature>(),
                              ABaseXi->GetTableDeClasse<TXiRelationOrientationNiveau>()};
        if (!T.Niveaux || !T.Orientations || !T.Specialites || !T.Options || !T.SpecialitesOptions || !T.Natures ||
            !T.OrientationsNiveaux)
            return;
        // Without the file there is nothing to load: told apart before its opening raises (every
        // new base's empty tables ask for it).
        std::error_code erreur;
        if (!std::filesystem::exists(ToUtf8(TNomenclatureOrientations::Fichier()), erreur)) return;
        const TXMLORIENTATIONS racine =
            ChargerDocumentOrientations(TNomenclatureOrientations::Fichier(), TNomenclatureOrientations::Limites());
        DansTransactionOrientations(*ABaseXi, [&] {
            for (const TXMLORIENTATIONS_NIVEAU& n : racine.Items()) {
                const String libelle = n.Libelle();
                uint32_t niveau = T.Niveaux->ChercherParLibelle(libelle);
                if (niveau == 0)
                    niveau = CreerLigneOrientations(*T.Niveaux, [&](TypeNiveau& N) { N.Libelle = libelle; });
                for (const TXMLORIENTATIONS_NIVEAU_ORIENTATION& o : n.Items()) ChargerOrientation(T, o, niveau);
            }
        });
    } catch (const std::exception&) {
        // A missing or refused file, or a refused row: the load ends there, silently.
    }
}

void TNomenclatureOrientations::SetCreations(const TCreationsOrientations& ACreations) {
    CreationsOrientationsInstallees() = ACreations;
}

const TCreationsOrientations& TNomenclatureOrientations::Creations() {
    return CreationsOrientationsInstallees();
}

void TNomenclatureOrientations::SetFichier(const String& AFichier) {
    g_fichierOrientations = AFichier;
}

String TNomenclatureOrientations::Fichier() {
    if (!g_fichierOrientations.empty()) return g_fichierOrientations;
    String dossier = CheminExecutable();
    const size_t barre = dossier.find_last_of(u'/');
    dossier = barre == String::npos ? String() : dossier.substr(0, barre + 1);
    return dossier + u"Orientations.xml";
}

void TNomenclatureOrientations::SetLimites(const TLimitesFichierOrientations& ALimites) {
    g_limitesOrientations = ALimites;
}

TLimitesFichierOrientations TNomenclatureOrientations::Limites() {
    return g_limitesOrientations;
}
