#pragma once
// The national pupil import of the timetable base: the seven exports (or the five of the
// codification mode) chosen, read into the import base, checked to belong to an establishment of
// the base, every record transferred into the base's mirror of the national data
// (ArticlesDbSconetBEETlx.h, through exchange/nationalbase/MiroirSconet.h), then the pupils,
// classes, groups and guardians built from the mirror (exchange/nationalbuild/), the operation
// logged and the report given.
//
//     TBaseDbXMLSconetTlx import(base);
//     import.SetModeTraitement(0);                        // import; 1: codification
//     import.FichiersAChoisir = {u"/.../ElevesSansAdresses.xml", u"/.../Responsables.zip"};
//     bool abandon;  ComPtr<IErreurStatut> erreur;
//     import.Importer(abandon, erreur);
//
// The files come from the choice window when one is installed (FenetreChoixFichiersSconet);
// without it, from FichiersAChoisir, recognised and checked as the window would.

#include "exchange/importdb/ListeArticles.h"
#include "exchange/nationalbase/MiroirSconet.h"
#include "exchange/nationalxml/BaseDbXMLSconet.h"

#include <memory>
#include <set>
#include <vector>

class TArticleDbSconetBEEEleveEleve;

namespace base_db_xml_sconet_tlx_messages {
inline constexpr const char16_t* RS_TitrePatience = u"Récupération des données de %s";
inline constexpr const char16_t* RS_PreparationImport = u"Préparation de l'import";
inline constexpr const char16_t* RS_TransfertDonnees = u"Transfert des données";
inline constexpr const char16_t* RS_UAINonTrouve =
    u"Le numéro UAI (RNE) des données à importer ne correspond à aucun établissement de la base.";
inline constexpr const char16_t* RS_NomSource = u"SIECLE";
} // namespace base_db_xml_sconet_tlx_messages

// The status of an establishment mismatch.
inline constexpr uint8_t StatutUAINonTrouve = 168;

class TEcranPatienceImportSconet : public TEcranPatienceImport {
public:
    String Titre;
};

class TBaseDbXMLSconetTlx;
// What shows the file choice; true when closed with its build button. AAvecTraces comes back as
// the user left its box.
class IFenetreChoixFichiersSconet {
public:
    virtual ~IFenetreChoixFichiersSconet() = default;
    virtual bool Choisir(TBaseDbXMLSconetTlx* AImport, std::vector<std::unique_ptr<TFichierXML>>& AFichiers,
                         uint8_t AMode, bool& AAvecTraces, const String& ADossier) = 0;
};
// The window installed by the window layer; none headless.
IFenetreChoixFichiersSconet*& FenetreChoixFichiersSconet();

// The file choice: the window's when one is installed, else the headless one over the import's
// FichiersAChoisir.
bool ChoisirFichiersSconet(TBaseDbXMLSconetTlx* AImport, std::vector<std::unique_ptr<TFichierXML>>& AFichiers,
                           uint8_t AMode, bool& AAvecTraces, const String& ADossier);

// The pupils' table, walked in the order of their modification date, then of their national
// identifier.
class TTableDbXMLSconetEleveEleveTlx : public TTableDbXMLSconet {
    TLX_CLASS(TTableDbXMLSconetEleveEleveTlx, TTableDbXMLSconet)
public:
    using TTableDbXMLSconet::TTableDbXMLSconet;
    int32_t IndexTransfert() override;
};

class TBaseDbXMLSconetTlx : public TBaseDbXMLSconet {
    TLX_CLASS(TBaseDbXMLSconetTlx, TBaseDbXMLSconet)
public:
    // The base the import writes into (its services and tables).
    explicit TBaseDbXMLSconetTlx(TBaseXiBrv* ABase);
    // Over another writer (a test's).
    explicit TBaseDbXMLSconetTlx(std::unique_ptr<IMiroirSconet> AMiroir);
    ~TBaseDbXMLSconetTlx() override;

    // 0 import (new and updated pupils), 1 codification; resets the run's kind to match.
    void SetModeTraitement(uint8_t AMode);

    void DeclarerFichiers(std::vector<TClasseFichierXML>& AClasses) override;
    bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& AFichiers, const String& ARepertoire) override;
    bool TransfertDemande() override { return true; }
    bool ImportPossible() override { return true; }
    void TerminerImport(ComPtr<IErreurStatut>& AErreur) override { AErreur = nullptr; }
    void AdapterDefinitionTable(TDefinitionTable& ADefinition, ComPtr<IErreurStatut>& AErreur) override;
    void VerifierAvantTransfert(ComPtr<IErreurStatut>& AErreur) override;
    void TransfererTables(ComPtr<IErreurStatut>& AErreur) override;
    void ApresTransfert(ComPtr<IErreurStatut>& AErreur) override;
    void Importer(bool& AAbandon, ComPtr<IErreurStatut>& AErreur) override;
    TEcranPatienceImport* EcranPatience() override;

    bool EleveEcarte(TArticleDbSconetBEEEleveEleve* AEleve) const;
    void AjouterEleveEcarte(TArticleDbSconetBEEEleveEleve* AEleve);
    void AjouterEleveEnErreur(TArticleDbSconetBEEEleveEleve* AEleve);
    void AjouterEtablissementTraite(uint32_t AEtablissement);
    // "Nom Prenom" of each pupil in error.
    std::vector<String> NomsElevesEnErreur() const;

    IMiroirSconet* Miroir() const { return FMiroir.get(); }
    uint32_t EtablissementATraiter() const { return FEtablissementATraiter; }
    // The first day of the base's school year (read once).
    TDateTime PremierJourAnnee();

    std::vector<uint32_t> EtablissementsTraites;
    TListeArticles ElevesEcartes;
    TListeArticles ElevesEnErreur;
    uint8_t ModeSuppression = 0; // 3: e-mails and telephones that the files leave empty are cleared
    bool IgnorerSortis = false;
    uint8_t Mode = 0;
    bool BaseEtaitVide = false;

    // Headless: the files to choose, in the order of a selection, and the form's boxes as the
    // user would tick them (import mode).
    std::vector<String> FichiersAChoisir;
    struct TCasesFormulaire {
        bool ImporterEleves = true;
        bool MettreAJourEleves = true;
        bool SupprimerVides = false;
        bool IgnorerSortis = false;
        bool AvecGroupes = false;
    } CasesAChoisir;
    // The pupil run's report, once the transfer is over.
    String RapportEleves;

private:
    std::unique_ptr<IMiroirSconet> FMiroir;
    uint32_t FEtablissementATraiter = 0;
    std::set<int32_t> FEcartes; // the set-aside pupils' articles, for a quick EleveEcarte
    std::optional<TDateTime> FPremierJour;
};
