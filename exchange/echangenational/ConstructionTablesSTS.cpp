// The export's exchange tables building their records from the base: allowance types, subjects,
// course modalities and rooms. Each record made from a base article is recorded in its table's
// translation map (base number -> record number), which the later kinds use to refer to it.

#include "exchange/echangenational/ArticlesEtablissementSTS.h"
#include "exchange/echangenational/ArticlesIndividusSTS.h"
#include "exchange/echangenational/ArticlesServicesSTS.h"
#include "exchange/echangenational/ArticlesStructureSTS.h"
#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/TablesImportExport.h"
#include "exchange/echangenational/ElementsSTS.h"
#include "exchange/echangenational/XMLWriter.h"
#include "exchange/echangenational/base/OperationsBaseSTS.h"
#include "exchange/echangenational/base/ConstructionBaseSTS.h"
#include "exchange/echangenational/base/ExportBaseSTS.h"
#include "exchange/echangenational/base/ProfesseurGEP.h"
#include "exchange/importdb/TablesTransitoires.h"
#include "foundation/rtl/Format.h"

#include <algorithm>
#include <filesystem>

namespace echange_national {

void TImportExport::ConstruireTablesSTSWEB(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    for (const bool completer : {false, true})
        for (TTableImportExport* table : FListeDesTables) {
            ComPtr<IErreurStatut> erreur;
            if (completer) table->Completer(this, erreur);
            else table->Construire(this, erreur);
            if (!erreur) continue;
            if (StatutSTS(erreur.get()) & statut_sts::BitErreur) {
                AErreur = erreur;
                return;
            }
            AddTrace(erreur.get());
        }
}

uint32_t TTableImportExport::TrouverOuCreerParCle(TImportExport* AImportExport, const String& ACle, bool& ACree,
                                                  ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const int32_t avant = NombreArticles();
    const uint32_t numero = AImportExport->GetNumeroArticle(ACle, FTypeArticle, true, AErreur, true);
    ACree = NombreArticles() != avant;
    if (numero == NumeroArticleNul || AErreur) {
        AErreur = ErreurSTS(messages_sts::RS_ErreurBase, statut_sts::Erreur);
        return NumeroArticleNul;
    }
    return numero;
}

void TImportExport::Exporter(TypeImportExport AMode, TypeTraitementGEP ATypeTraitement, uint32_t AEtablissementBase) {
    base_sts::SuspendreTachesAutomatiques(FBase, true);
    SetTraitement(AMode, ATypeTraitement);
    FNumeroEtablissementBase = AEtablissementBase;
    FExportGroupes.clear();
    base_sts::ChoisirEtablissementATraiter(AEtablissementBase);
    if (AMode == IE_STSWEB || AMode == IE_PROECO) {
        ComPtr<IErreurStatut> erreur; // every failure has been shown
        ExporterSTS(erreur);
    }
    base_sts::SuspendreTachesAutomatiques(FBase, false);
}

void TImportExport::ExporterSTS(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    FExporterLTlx = true;
    FExporterLesSalles = FModeImportExport == IE_PROECO;
    if (FTypeTraitement == TG_ExporterAvecAssistant || FTypeTraitement == TG_AssistantSynchroSTS) return;
    String message;
    if (!LesDonneesDeLEtablissementAExporterSontConformes(FNumeroEtablissementBase, message)) {
        FDialogues->AfficherMessage(message, messages_sts::RS_TraitementImpossible);
        AErreur = ErreurSTS(message, statut_sts::ErreurAffichee);
        return;
    }
    const String nom = NomSysteme();
    if (!ToutesLesDonneesSCONETSontConformesAuxSchemas()) {
        message = Format(u"Vos données %s sont incorrectes.\r\nVeuillez exporter le fichier XML depuis le logiciel %s et "
                         u"lancer la commande Fichier > %s > Etablir les correspondances dans Tlx.",
                         nom, nom, nom);
        FDialogues->AfficherMessage(message, messages_sts::RS_TraitementImpossible);
        AErreur = ErreurSTS(message, statut_sts::ErreurAffichee);
        return;
    }
    PreTraitementExportationSTSWEB(false);
    if (FTypeTraitement == TG_SynchroSTS) {
        String details;
        EnvoieStream(details, AErreur);
        if (AErreur) return;
        AfficheWarningExportation(false);
        FDialogues->AfficherMessage(
            Format(u"L'envoi des emplois du temps vers le serveur de synchronisation de l'académie (%s) s'est déroulé "
                   u"avec succès",
                   FUrlImportExport),
            String());
        return;
    }
    String chemin;
    GetDefaultFilePathExport(chemin);
    if (!FDialogues->ChoisirFichier(u"Export", chemin, chemin) || chemin.empty()) return;
    TraitementExportationSTSWEB(AErreur);
    if (!AErreur) SaveToFile(chemin, AErreur);
    if (AErreur) return;
    AfficheWarningExportation(false);
    FDialogues->AfficherMessage(
        Format(u"Les services des enseignants et leurs emplois du temps ont été exportés vers %s.", nom) +
            u"\r\n\r\n" +
            Format(u"Le fichier XML se trouve dans le répertoire : \r\n%s",
                   std::filesystem::path(chemin).parent_path().u16string()),
        String());
}

void TImportExport::TraitementExportationSTSWEB(ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TEcranPatienceSTS* ecran = FDialogues->EcranPatience();
    if (ecran) {
        ecran->Titre = u"Préparation des données";
        ecran->Texte = Format(messages_controleur_sts::RS_Recuperation, String(u"STSWEB"));
    }
    if (!FTablesConstruites) {
        SetTraitement(FModeImportExport, FTypeTraitement);
        OuvrirLesTables(AErreur);
        if (!AErreur) {
            if (ecran) {
                ecran->Maximum = base_sts::NombreEtapesExport(FBase);
                ecran->Position = 0;
                ecran->Visible = true;
            }
            ConstruireTablesSTSWEB(AErreur);
            if (ecran) ecran->Position = ecran->Maximum;
        }
    }
    if (!AErreur) {
        FXMLDocument.clear();
        TXMLWriter racine(this, nullptr, *GetListeAssociationsCleBase()->GetInfoBaliseRacine());
        racine.ImporterStructure(AErreur);
        if (!AErreur) FXMLDocument = racine.Document().XmlOctets();
    }
    FermerLesTables();
    FTablesConstruites = false;
    if (ecran) ecran->Visible = false;
    if (AErreur) FDialogues->AfficherMessage(MessageSTS(AErreur.get()), messages_sts::RS_TraitementImpossible);
}

std::vector<TServiceTables> TImportExport::ServicesDesTables() {
    std::vector<TServiceTables> services;
    TTableImportExport* table = TrouverTableDeTypeArticle(AR_SERVICE);
    TTableImportExport* enseignants = TrouverTableDeTypeArticle(AR_ENSEIGNANT);
    if (!table) return services;
    const auto cle = [&](uint32_t ANumero, TypeArticle AType) {
        String texte;
        ComPtr<IErreurStatut> erreur;
        GetClePrimaireArticle(ANumero, AType, texte, erreur);
        return texte;
    };
    for (const uint32_t n : table->Numeros()) {
        auto* service = static_cast<TArticleService*>(table->Enregistrement(n, this));
        TServiceTables s;
        s.EstGroupe = service->GetEstGroupe();
        s.Structure = cle(service->GetNumeroStructure(), s.EstGroupe ? AR_GROUPE : AR_DIVISION);
        // A document read back holds the codes themselves.
        s.Matiere = NumeroValide(service->GetNumeroMatiere()) ? cle(service->GetNumeroMatiere(), AR_MATIERE)
                                                              : service->GetCodeMatiere();
        s.Modalite = NumeroValide(service->GetNumeroModCours()) ? cle(service->GetNumeroModCours(), AR_MOD_COURS)
                                                                : service->GetCodeModCours();
        s.Heures = double(service->GetHeure()) * 24;
        s.CoEnseignement = service->GetCoEnseignement();
        std::vector<uint32_t> numeros;
        if (enseignants) enseignants->ArticlesRattaches(service, numeros);
        for (const uint32_t e : numeros) {
            auto* enseignant = static_cast<TArticleEnseignant*>(enseignants->Enregistrement(e, this));
            s.Enseignants.emplace_back(cle(enseignant->GetNumeroIndividu(), AR_INDIVIDU),
                                       double(enseignant->GetHeuresAgent()) * 24);
        }
        services.push_back(s);
    }
    return services;
}

uint32_t TTableImportExport::CreerEnregistrement(TImportExport* AImportExport,
                                                 const std::function<void(TArticleImportExport&)>& ARemplir,
                                                 ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TArticle_* transitoire = CreerArticleTransitoire(ClasseArticle(), nullptr, IndiceArticleNul);
    auto* article = static_cast<TArticleImportExport*>(transitoire);
    article->FImportExport = AImportExport;
    ARemplir(*article);
    const TypeIndiceArticle numero = Ajouter(article);
    transitoire->Recycler();
    if (numero != IndiceArticleNul) return uint32_t(numero);
    AErreur = ErreurSTS(messages_sts::RS_ErreurBase, statut_sts::Erreur);
    return NumeroArticleNul;
}

void TTableImportExportUAJ::Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    const String code = base_sts::NumeroRNE(AImportExport->Base(), AImportExport->FNumeroEtablissementBase);
    CreerEnregistrement(
        AImportExport, [&](TArticleImportExport& AArticle) { static_cast<TArticleUAJ&>(AArticle).SetCode(code); }, AErreur);
}

void TTableImportExportAnneeScolaire::Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    const auto annee = uint32_t(base_sts::AnneeDebutScolaire(AImportExport->Base()));
    CreerEnregistrement(
        AImportExport, [&](TArticleImportExport& AArticle) { static_cast<TArticleAnneeScolaire&>(AArticle).SetAnnee(annee); },
        AErreur);
}

void TTableImportExportTypeAHE::Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    for (const base_sts::TTypeAHEExporte& type : base_sts::TypesAHEExportes(AImportExport->Base())) {
        bool cree = false;
        ComPtr<IErreurStatut> erreur;
        const uint32_t numero = TrouverOuCreerParCle(AImportExport, type.Code, cree, erreur);
        if (numero == NumeroArticleNul) continue; // dropped: the type is not sent
        if (cree) {
            auto* article = static_cast<TArticleTypeAHE*>(Enregistrement(numero, AImportExport));
            article->SetLibelleCourt(type.Libelle);
            article->SetLibelleLong(type.LibelleLong);
        }
        AjouterTranslation(type.Numero, numero);
    }
}

void TTableImportExportMatiere::Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    for (const uint32_t matiere : base_sts::MatieresNonReservees(AImportExport->Base())) {
        uint32_t matiereGEP = 0;
        if (!AImportExport->LaMatiereCouranteEstConforme(matiere, matiereGEP) || matiereGEP == 0) continue;
        const String code = base_sts::MatriculeMatiereGEP(AImportExport->Base(), matiereGEP);
        if (code.empty()) continue;
        bool cree = false;
        const uint32_t numero = TrouverOuCreerParCle(AImportExport, code, cree, AErreur);
        if (AErreur) return;
        AjouterTranslation(matiere, numero);
    }
}

void TTableImportExportModCours::Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    for (const base_sts::TModaliteExportee& modalite : base_sts::ModalitesExportees(AImportExport->Base())) {
        bool cree = false;
        const uint32_t numero = TrouverOuCreerParCle(AImportExport, modalite.CodeNational, cree, AErreur);
        if (AErreur) return;
        AjouterTranslation(modalite.Numero, numero);
    }
}

String CodeSalleExport(const String& ANom, const std::function<bool(const String&)>& ALibre) {
    constexpr size_t longueur = 5;
    const String nom = Trim(ANom);
    const String code = UpperCase(Trim(nom.substr(0, longueur)));
    if (ALibre(code)) return code;
    for (int32_t i = 1; i <= 99; ++i) {
        const String suffixe = Format(u"_%d", i);
        const String essai = UpperCase(TrimRight(nom.substr(0, longueur - suffixe.size()))) + suffixe;
        if (ALibre(essai)) return essai;
    }
    return String();
}

void TTableImportExportSallesCours::Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    FCodesSalles.clear();
    const auto libre = [&](const String& ACode) {
        if (ACode.empty()) return false;
        ComPtr<IErreurStatut> absent;
        return AImportExport->GetNumeroArticle(ACode, FTypeArticle, false, absent, false) == NumeroArticleNul;
    };
    for (const base_sts::TSalleExportee& salle : base_sts::SallesExportees(AImportExport->Base())) {
        const String code = CodeSalleExport(salle.Nom, libre);
        if (code.empty()) continue;
        bool cree = false;
        const uint32_t numero = TrouverOuCreerParCle(AImportExport, code, cree, AErreur);
        if (AErreur) return;
        FCodesSalles[salle.Numero] = code;
        AjouterTranslation(salle.Numero, numero);
    }
}

void TTableImportExportFonction::Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    for (const String& code :
         base_sts::FonctionsProfesseursGEP(AImportExport->Base(), AImportExport->FNumeroEtablissementBase)) {
        bool cree = false;
        TrouverOuCreerParCle(AImportExport, code, cree, AErreur);
        if (AErreur) return;
    }
}

void TTableImportExportIndividu::Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TBaseXiBrv* base = AImportExport->Base();
    const bool assistant = AImportExport->GetTypeTraitement() == TG_ExporterAvecAssistant;
    for (const uint32_t professeur : base_sts::ProfesseursExportes(base, AImportExport->FNumeroEtablissementBase,
                                                                   AImportExport->FPlusieursEtablissements)) {
        uint32_t professeurGEP = 0;
        const bool conforme = AImportExport->LeProfesseurCourantEstConforme(professeur, false, professeurGEP);
        if (!conforme && !assistant) {
            String nom, prenom;
            base_sts::NomPrenomProfesseur(base, professeur, nom, prenom);
            AErreur = ErreurSTS(Format(u"Le professeur %s %s n'a pas de correspondant dans STSWEB", nom, prenom),
                                statut_sts::ErreurAffichee);
            return;
        }
        const String id = NumeroIndividuProfesseurGEP(base, professeurGEP);
        if (professeurGEP == 0 || id.empty()) continue; // the wizard showed it: not sent
        bool cree = false;
        const uint32_t numero = TrouverOuCreerParCle(AImportExport, id, cree, AErreur);
        if (AErreur) return;
        auto* individu = static_cast<TArticleIndividu*>(Enregistrement(numero, AImportExport));
        individu->SetTypeRessource(TypeRessourceProfesseurGEP(base, professeurGEP));
        ComPtr<IErreurStatut> sansFonction;
        const String fonction = FonctionProfesseurGEP(base, professeurGEP);
        individu->SetNumeroFonction(fonction.empty()
                                        ? NumeroArticleNul
                                        : AImportExport->GetNumeroArticle(fonction, AR_FONCTION, false, sansFonction,
                                                                          false));
        AjouterTranslation(professeur, numero);
        AjouterARE(AImportExport, professeur, numero);
    }
}

void TTableImportExportIndividu::AjouterARE(TImportExport* AImportExport, uint32_t AProfesseur, uint32_t AIndividu) {
    auto* ares = static_cast<TTableImportExportARE*>(AImportExport->TrouverTableDeTypeArticle(AR_ARE));
    if (!ares) return;
    for (const base_sts::TAREProfesseur& are : base_sts::AREsDuProfesseur(AImportExport->Base(), AProfesseur)) {
        uint32_t type = 0;
        if (!are.Conforme)
            AImportExport->AddWarning(WDIS_ARENonConformes);
        else if (are.Heures.ComparerAvec(0.0) <= 0)
            AImportExport->AddWarning(WDIS_ARENegatif);
        else if (AImportExport->Translater(AR_TYPE_AHE, are.AHE, type)) {
            ComPtr<IErreurStatut> erreur;
            ares->AjouterARE(AImportExport, AIndividu, type, are.Heures, erreur);
            if (erreur) AImportExport->AddTrace(erreur.get());
        }
    }
}

void TTableImportExportARE::AjouterARE(TImportExport* AImportExport, uint32_t AIndividu, uint32_t ATypeAHE,
                                       TypeDuree AHeures, ComPtr<IErreurStatut>& AErreur) {
    CreerEnregistrement(
        AImportExport,
        [&](TArticleImportExport& AArticle) {
            auto& are = static_cast<TArticleARE&>(AArticle);
            are.SetNumeroIndividu(AIndividu);
            are.SetNumeroAHE(ATypeAHE);
            are.SetHeures(AHeures);
        },
        AErreur);
}

void TTableImportExportDivision::Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TBaseXiBrv* base = AImportExport->Base();
    const bool assistant = AImportExport->GetTypeTraitement() == TG_ExporterAvecAssistant;
    for (const uint32_t classe : base_sts::ClassesExportees(base, AImportExport->FNumeroEtablissementBase)) {
        uint32_t divisionGEP = 0;
        const bool conforme = AImportExport->LaClasseCouranteEstConforme(classe, false, divisionGEP);
        if (!conforme && !assistant) {
            AErreur = ErreurSTS(Format(u"La classe %s n'a pas de correspondant dans STSWEB",
                                       base_sts::NomClasse(base, classe)),
                                statut_sts::ErreurAffichee);
            return;
        }
        const String code = base_sts::NomDivisionGEP(base, divisionGEP);
        if (code.empty()) continue;
        bool cree = false;
        const uint32_t numero = TrouverOuCreerParCle(AImportExport, code, cree, AErreur);
        if (AErreur) return;
        AjouterTranslation(classe, numero);
    }
}

void TTableImportExportContrat::Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    for (const base_sts::TContratExporte& contrat : base_sts::ContratsExportes(AImportExport->Base())) {
        if (contrat.Code.empty()) continue;
        bool cree = false;
        const uint32_t numero = TrouverOuCreerParCle(AImportExport, contrat.Code, cree, AErreur);
        if (AErreur) return;
        AjouterTranslation(contrat.Numero, numero);
    }
}

void TTableImportExportGroupe::Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TBaseXiBrv* base = AImportExport->Base();
    const uint32_t etablissement = AImportExport->FNumeroEtablissementBase;
    const bool prive = base_sts::EtablissementPrincipalPrive(base);
    auto* appartenances =
        static_cast<TTableImportExportDivisionAppartenance*>(AImportExport->TrouverTableDeTypeArticle(AR_DIVISION_APPARTENANCE));
    for (const uint32_t groupe : base_sts::GroupesExportes(base, etablissement, AImportExport->FPlusieursEtablissements)) {
        const String nomBase = base_sts::NomTlxGroupe(base, groupe);
        if (prive && AImportExport->LeContratDuGroupeCourantEstNonConforme(groupe, false)) {
            AErreur = ErreurSTS(
                Format(u"Le groupe %s est composé de classes ayant des types de contrats différents.", nomBase),
                statut_sts::ErreurAffichee);
            return;
        }
        // The wizard named the groups when it prepared them; the export without it names them now.
        if (AImportExport->GetTypeTraitement() == TG_ExporterSansAssistant ||
            !AImportExport->FExportGroupes.count(groupe)) {
            uint32_t groupeGEP = 0;
            AImportExport->VerifierNomGroupeCourant(groupe, false, groupeGEP);
        }
        const auto nom = AImportExport->FExportGroupes.find(groupe);
        if (nom == AImportExport->FExportGroupes.end() || nom->second.empty()) continue;
        const uint32_t numero = CreerEnregistrement(
            AImportExport, [&](TArticleImportExport& AArticle) { static_cast<TArticleGroupe&>(AArticle).SetCode(nom->second); },
            AErreur);
        if (AErreur) return;
        auto* article = static_cast<TArticleGroupe*>(Enregistrement(numero, AImportExport));
        if (UpperCase(nom->second) != UpperCase(nomBase)) article->SetLibelleLong(base_sts::LibelleLongGroupe(nomBase));
        article->SetEffectifPrevu(uint32_t(std::max(0, base_sts::EffectifGroupe(base, groupe))));
        uint32_t contrat = NumeroArticleNul;
        const uint32_t contratBase = base_sts::ContratGroupe(base, groupe);
        if (contratBase == 0 || !AImportExport->Translater(AR_CONTRAT, contratBase, contrat)) contrat = NumeroArticleNul;
        article->SetNumeroContrat(contrat);
        AjouterTranslation(groupe, numero);
        if (!appartenances) continue;
        for (const base_sts::TComposanteGroupe& composante : base_sts::ComposantesDuGroupe(base, groupe, etablissement)) {
            uint32_t division = 0;
            if (!AImportExport->Translater(AR_DIVISION, composante.Classe, division)) continue;
            ComPtr<IErreurStatut> erreur;
            appartenances->AjouterAppartenance(AImportExport, numero, division, composante.Effectif, erreur);
            if (erreur) AImportExport->AddTrace(erreur.get());
        }
    }
}

void TTableImportExportDivisionAppartenance::AjouterAppartenance(TImportExport* AImportExport, uint32_t AGroupe,
                                                                  uint32_t ADivision, uint32_t AEffectif,
                                                                  ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    for (const uint32_t n : ParParent(u"DivisionAppartenanceParNumeroDivisionEtNumeroGroupe", 1, AGroupe)) {
        auto* appartenance = static_cast<TArticleDivisionAppartenance*>(Enregistrement(n, AImportExport));
        if (appartenance->GetNumeroDivision() != ADivision) continue;
        if (AEffectif != 0) appartenance->SetEffectifPrevu(appartenance->GetEffectifPrevu() + AEffectif);
        return;
    }
    CreerEnregistrement(
        AImportExport,
        [&](TArticleImportExport& AArticle) {
            auto& appartenance = static_cast<TArticleDivisionAppartenance&>(AArticle);
            appartenance.SetNumeroGroupe(AGroupe);
            appartenance.SetNumeroDivision(ADivision);
            appartenance.SetEffectifPrevu(AEffectif);
        },
        AErreur);
}

void TTableImportExportService::Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    for (const uint32_t cours : base_sts::CoursAServices(AImportExport->Base(), AImportExport->FNumeroEtablissementBase,
                                                        AImportExport->FPlusieursEtablissements)) {
        ComPtr<IErreurStatut> erreur;
        ServiceDuCours(AImportExport, cours, erreur);
        if (erreur) AImportExport->AddTrace(erreur.get());
    }
}

void TTableImportExportService::ServiceDuCours(TImportExport* AImportExport, uint32_t ACours,
                                               ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const base_sts::TCoursService cours = base_sts::CoursService(
        AImportExport->Base(), ACours, AImportExport->FNumeroEtablissementBase, AImportExport->FPlusieursEtablissements);
    const auto a = [&](TypeDiagnostiqueExportCours AD) { return (cours.Diagnostics & Diagnostic(AD)) != 0; };
    if (a(decCoursPere) || a(decAutreEtablissement) || a(decNonExportManuel)) return;
    if (AImportExport->FTestConformiteAuxMEF && a(decMEFNonConforme)) {
        AImportExport->AddWarning(WDIS_CoursNonConformesAuxMEF);
        return;
    }
    if (a(decPonderationNulle)) {
        AImportExport->AddWarning(WDIS_TauxPonderationNulle);
        ++AImportExport->FNbCoursAvecPondNulle;
        return;
    }
    if (cours.CoEnseignementNProfsNMatieres) {
        // One co-teaching service per subject of a teacher link, each with its teachers' hours.
        uint32_t structure = 0;
        bool estGroupe = false;
        if (cours.Groupe != 0 && AImportExport->Translater(AR_GROUPE, cours.Groupe, structure)) estGroupe = true;
        else if (cours.Classe == 0 || !AImportExport->Translater(AR_DIVISION, cours.Classe, structure)) return;
        uint32_t modalite = 0;
        if (!AImportExport->Translater(AR_MOD_COURS, cours.Modalite, modalite)) return;
        for (const base_sts::TProfesseurCours& professeur : cours.Professeurs) {
            uint32_t matiere = 0, individu = 0;
            if (!AImportExport->Translater(AR_MATIERE, professeur.Matiere, matiere) ||
                !AImportExport->Translater(AR_INDIVIDU, professeur.Professeur, individu))
                continue;
            const uint32_t service =
                TrouverOuCreerService(AImportExport, structure, estGroupe, true, modalite, matiere, AErreur);
            if (AErreur) return;
            ComPtr<IErreurStatut> avertissement;
            const uint32_t enseignant =
                AjouterEnseignant(AImportExport, service, individu, professeur.Duree, professeur.Taux, avertissement);
            if (avertissement && !(StatutSTS(avertissement.get()) & statut_sts::BitAvertissement)) {
                AErreur = avertissement;
                return;
            }
            if (cours.Place)
                AjouterCours(AImportExport, enseignant, cours.Alternance, cours.JourSemaine, cours.HeureDebut,
                             cours.DureeMinutes, cours.PremiereSalle);
            auto* article = static_cast<TArticleService*>(Enregistrement(service, AImportExport));
            article->SetHeure(article->GetHeure() + professeur.Duree);
        }
        return;
    }
    if (a(decCoursComplexe) || a(decSansEleves) || a(decPonderationInvalide) || a(decCoursServiceDureeNulle)) return;
    uint32_t matiere = 0, modalite = 0, structure = 0;
    bool estGroupe = false;
    if (!AImportExport->Translater(AR_MATIERE, cours.Matiere, matiere) ||
        !AImportExport->Translater(AR_MOD_COURS, cours.Modalite, modalite))
        return;
    if (cours.Groupe != 0 && AImportExport->Translater(AR_GROUPE, cours.Groupe, structure)) estGroupe = true;
    else if (cours.Classe == 0 || !AImportExport->Translater(AR_DIVISION, cours.Classe, structure)) return;
    ComPtr<IErreurStatut> erreur;
    const uint32_t service = TrouverOuCreerService(AImportExport, structure, estGroupe, a(decCoursCoEnseignement),
                                                   modalite, matiere, erreur);
    if (erreur || service == NumeroArticleNul) {
        AErreur = ErreurSTS(Format(u"Impossible de créer ou de trouver un service à partir du cours n°%d", ACours),
                            statut_sts::AvertissementJournalise);
        return;
    }
    // The service's hours for this course: its teachers' when it has some, else the course's own.
    TypeDuree heures = cours.Professeurs.empty() ? cours.Duree : TypeDuree();
    for (const base_sts::TProfesseurCours& professeur : cours.Professeurs) {
        uint32_t individu = 0;
        if (!AImportExport->Translater(AR_INDIVIDU, professeur.Professeur, individu)) {
            AErreur = ErreurSTS(messages_sts::RS_ErreurBase, statut_sts::Erreur);
            return;
        }
        ComPtr<IErreurStatut> ajout;
        const uint32_t enseignant =
            AjouterEnseignant(AImportExport, service, individu, professeur.Duree, professeur.Taux, ajout);
        if (ajout) {
            if (!(StatutSTS(ajout.get()) & statut_sts::BitAvertissement)) {
                AErreur = ajout;
                return;
            }
            AImportExport->AddTrace(ajout.get());
            continue;
        }
        heures = heures + professeur.Duree;
        if (cours.Place)
            AjouterCours(AImportExport, enseignant, cours.Alternance, cours.JourSemaine, cours.HeureDebut,
                         cours.DureeMinutes, cours.PremiereSalle);
    }
    auto* article = static_cast<TArticleService*>(Enregistrement(service, AImportExport));
    article->SetHeure(article->GetHeure() + heures);
}

uint32_t TTableImportExportService::TrouverOuCreerService(TImportExport* AImportExport, uint32_t AStructure,
                                                          bool AEstGroupe, bool ACoEnseignement, uint32_t AModalite,
                                                          uint32_t AMatiere, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    for (const uint32_t n :
         ParParent(u"ServiceParEstGroupeEtNumeroStructureEtNumeroMatiereEtNumeroModCours", 2, AStructure, 3, AEstGroupe)) {
        auto* service = static_cast<TArticleService*>(Enregistrement(n, AImportExport));
        if (service->GetNumeroMatiere() != AMatiere || service->GetNumeroModCours() != AModalite) continue;
        if (ACoEnseignement && !service->GetCoEnseignement()) service->SetCoEnseignement(true);
        return n;
    }
    return CreerEnregistrement(
        AImportExport,
        [&](TArticleImportExport& AArticle) {
            auto& service = static_cast<TArticleService&>(AArticle);
            service.SetNumeroMatiere(AMatiere);
            service.SetNumeroModCours(AModalite);
            service.SetNumeroStructure(AStructure);
            service.SetEstGroupe(AEstGroupe);
            service.SetCoEnseignement(ACoEnseignement);
            service.SetHeure(TypeDuree());
        },
        AErreur);
}

uint32_t TTableImportExportService::AjouterEnseignant(TImportExport* AImportExport, uint32_t AService,
                                                      uint32_t AIndividu, TypeDuree ADuree, double ATaux,
                                                      ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    auto* enseignants =
        static_cast<TTableImportExportEnseignant*>(AImportExport->TrouverTableDeTypeArticle(AR_ENSEIGNANT));
    if (!enseignants) {
        AErreur = ErreurSTS(messages_sts::RS_ErreurBase, statut_sts::Erreur);
        return NumeroArticleNul;
    }
    auto* service = static_cast<TArticleService*>(Enregistrement(AService, AImportExport));
    std::vector<uint32_t> numeros;
    enseignants->ArticlesRattaches(service, numeros);
    for (const uint32_t n : numeros) {
        auto* enseignant = static_cast<TArticleEnseignant*>(enseignants->Enregistrement(n, AImportExport));
        if (enseignant->GetNumeroIndividu() != AIndividu) continue;
        uint8_t genre = 1;
        TBaseXiBrv* base = AImportExport->Base();
        const double taux = enseignants->TauxPondereEnseignant(
            n, ADuree, ATaux, genre, [base](double ATauxCombine) { return base_sts::TauxIssuDeSTS(base, ATauxCombine); });
        enseignant->SetTauxPonderation(taux);
        enseignant->SetCard_FalgPond(genre);
        enseignant->SetHeuresAgent(enseignant->GetHeuresAgent() + ADuree);
        return n;
    }
    String type = u"EPP";
    if (TTableImportExport* individus = AImportExport->TrouverTableDeTypeArticle(AR_INDIVIDU))
        if (auto* individu = static_cast<TArticleIndividu*>(individus->Enregistrement(AIndividu, AImportExport)))
            type = individu->GetTypeRessource();
    return enseignants->CreerEnregistrement(
        AImportExport,
        [&](TArticleImportExport& AArticle) {
            auto& enseignant = static_cast<TArticleEnseignant&>(AArticle);
            enseignant.SetNumeroService(AService);
            enseignant.SetNumeroIndividu(AIndividu);
            enseignant.SetHeuresAgent(ADuree);
            enseignant.SetTypeRessource(type);
            enseignant.SetTauxPonderation(ATaux);
            enseignant.SetCard_FalgPond(1);
        },
        AErreur);
}

void TTableImportExportService::AjouterCours(TImportExport* AImportExport, uint32_t AEnseignant, uint32_t AAlternance,
                                             uint32_t AJourSemaine, const String& AHeureDebut, int32_t ADureeMinutes,
                                             uint32_t ASalle) {
    uint32_t alternance = 0;
    TTableImportExport* cours = AImportExport->TrouverTableDeTypeArticle(AR_COURS);
    if (!cours || AEnseignant == NumeroArticleNul || AHeureDebut.empty() ||
        !AImportExport->Translater(AR_ALTERNANCE, AAlternance, alternance))
        return;
    String salle;
    if (AImportExport->FExporterLesSalles)
        if (auto* salles = static_cast<TTableImportExportSallesCours*>(AImportExport->TrouverTableDeTypeArticle(AR_SALLECOURS)))
            salle = salles->CodeDeSalle(ASalle);
    ComPtr<IErreurStatut> erreur;
    cours->CreerEnregistrement(
        AImportExport,
        [&](TArticleImportExport& AArticle) {
            auto& c = static_cast<TArticleCours&>(AArticle);
            c.SetNumeroEnseignant(AEnseignant);
            c.SetNumeroAlternance(alternance);
            c.SetJourSemaine(AJourSemaine);
            c.SetHeureDebut(AHeureDebut);
            c.SetDuree(TConversionImportExport::DureeDeMinutesEnChaineSTS(ADureeMinutes));
            c.SetCodeSalle(salle);
        },
        erreur);
    // Two sessions of one teacher at the same day and hour (other weeks) are one course.
    if (erreur) AImportExport->AddTrace(erreur.get());
}

void TTableImportExportHoraires::Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    for (const base_sts::THoraireExporte& h : base_sts::HorairesExportes(AImportExport->Base())) {
        CreerEnregistrement(
            AImportExport,
            [&](TArticleImportExport& AArticle) {
                auto& horaire = static_cast<TArticleHoraire&>(AArticle);
                horaire.SetJour(h.Jour);
                horaire.SetDebutCours(TConversionImportExport::DureeDeMinutesEnChaineSTS(h.Debut));
                horaire.SetFinCours(TConversionImportExport::DureeDeMinutesEnChaineSTS(h.Fin));
            },
            AErreur);
        if (AErreur) return;
    }
}

void TTableImportExportAlternances::Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    for (const base_sts::TAlternanceExportee& a : base_sts::AlternancesExportees(AImportExport->Base())) {
        bool cree = false;
        const uint32_t numero = TrouverOuCreerParCle(AImportExport, a.Code, cree, AErreur);
        if (AErreur) return;
        static_cast<TArticleAlternance*>(Enregistrement(numero, AImportExport))->SetLibelleCourt(a.Code);
        AjouterTranslation(a.Numero, numero);
    }
}

void TTableImportExportAlternances::Completer(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const TypeTraitementGEP traitement = AImportExport->GetTypeTraitement();
    if (traitement != TG_ExporterAvecAssistant && traitement != TG_ExporterSansAssistant) return;
    for (const uint32_t n : Numeros()) {
        // The key changes: written as a copy, which the index takes again; a code it refuses
        // (another alternation's once stripped) leaves the record as it was (errors dropped).
        auto* copie = dynamic_cast<TArticleAlternance*>(GetArticle(int32_t(n), 1));
        if (!copie) continue;
        String code = copie->GetCode();
        std::erase(code, u'\'');
        copie->SetCode(code);
        copie->SetLibelleCourt(code);
        ModifierArticle(TypeIndiceArticle(n), copie);
        copie->Recycler();
    }
}

void TTableImportExportSemaines::Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    for (const base_sts::TAlternanceExportee& a : base_sts::AlternancesExportees(AImportExport->Base())) {
        uint32_t alternance = 0;
        if (!AImportExport->Translater(AR_ALTERNANCE, a.Numero, alternance)) continue;
        for (const TDateTime semaine : a.Semaines) {
            CreerEnregistrement(
                AImportExport,
                [&](TArticleImportExport& AArticle) {
                    auto& s = static_cast<TArticleSemaine&>(AArticle);
                    s.SetNumeroAlternance(alternance);
                    s.SetDateDebut(semaine);
                },
                AErreur);
            if (AErreur) return;
        }
    }
}

void TTableImportExportMEFStat4::Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    for (const base_sts::TMEFStat4Exporte& code : base_sts::MEFStat4Exportes(AImportExport->Base())) {
        if (code.Code.empty()) continue;
        bool cree = false;
        const uint32_t numero = TrouverOuCreerParCle(AImportExport, code.Code, cree, AErreur);
        if (AErreur) return;
        static_cast<TArticleMEFSTAT4*>(Enregistrement(numero, AImportExport))->SetIndemnitePP(code.IndemnitePP);
        AjouterTranslation(code.Numero, numero);
    }
}

void TTableImportExportINDEMNITE::Construire(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    TBaseXiBrv* base = AImportExport->Base();
    TTableImportExport* mefstat4 = AImportExport->TrouverTableDeTypeArticle(AR_MEFSTAT4);
    for (const uint32_t classe : base_sts::ClassesExportees(base, AImportExport->FNumeroEtablissementBase)) {
        uint32_t division = 0;
        if (!AImportExport->Translater(AR_DIVISION, classe, division)) continue;
        const base_sts::TProfesseursPrincipaux principaux = base_sts::ProfesseursPrincipaux(base, classe);
        if (principaux.Premier == 0 && principaux.Second == 0) continue;
        uint32_t code = NumeroArticleNul;
        for (const uint32_t m : principaux.MEFStat4) {
            uint32_t n = 0;
            if (m == 0 || !mefstat4 || !mefstat4->TrouverTranslation(m, n)) continue;
            if (static_cast<TArticleMEFSTAT4*>(mefstat4->Enregistrement(n, AImportExport))->GetIndemnitePP()) {
                code = n;
                break;
            }
        }
        if (code == NumeroArticleNul) continue;
        for (const uint32_t professeur : {principaux.Premier, principaux.Second}) {
            uint32_t individu = 0;
            if (professeur == 0 || !AImportExport->Translater(AR_INDIVIDU, professeur, individu)) continue;
            CreerEnregistrement(
                AImportExport,
                [&](TArticleImportExport& AArticle) {
                    auto& indemnite = static_cast<TArticleIndemnite&>(AArticle);
                    indemnite.SetNumeroIndividu(individu);
                    indemnite.SetNumeroStructure(division);
                    indemnite.SetNumeroMEFStat4(code);
                },
                AErreur);
            if (AErreur) return;
        }
    }
}

void TTableImportExportINDEMNITE::Completer(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const uint32_t limite =
        base_sts::EtablissementSensible(AImportExport->Base(), AImportExport->FNumeroEtablissementBase) ? 2 : 1;
    std::vector<uint32_t> numeros = Numeros();
    std::sort(numeros.begin(), numeros.end()); // record numbers follow the creation order
    std::map<uint32_t, uint32_t> parDivision, parIndividu;
    bool excesDivision = false, excesIndividu = false;
    for (const uint32_t n : numeros) {
        auto* indemnite = static_cast<TArticleIndemnite*>(Enregistrement(n, AImportExport));
        const bool division = ++parDivision[indemnite->GetNumeroStructure()] > limite;
        const bool individu = ++parIndividu[indemnite->GetNumeroIndividu()] > limite;
        excesDivision = excesDivision || division;
        excesIndividu = excesIndividu || individu;
        if (division || individu) Supprimer(TypeIndiceArticle(n));
    }
    if (excesDivision) AImportExport->AddWarning(WDIS_ExcesProfPrincParClasse);
    if (excesIndividu) AImportExport->AddWarning(WDIS_ExcesIndemniteProfPPParProf);
}

void TTableImportExportSallesCours::Completer(TImportExport* AImportExport, ComPtr<IErreurStatut>& AErreur) {
    AErreur = nullptr;
    const TypeTraitementGEP traitement = AImportExport->GetTypeTraitement();
    if (traitement != TG_ExporterAvecAssistant && traitement != TG_ExporterSansAssistant) return;
    for (const auto& [salle, code] : FCodesSalles) {
        ComPtr<IErreurStatut> absent;
        const uint32_t numero = AImportExport->GetNumeroArticle(code, FTypeArticle, false, absent, false);
        if (numero == NumeroArticleNul) continue;
        static_cast<TArticleSalleCours*>(Enregistrement(numero, AImportExport))
            ->SetGroupeSalle(CodeDeSalle(base_sts::GroupeDeSalle(AImportExport->Base(), salle)));
    }
}

String TTableImportExportSallesCours::CodeDeSalle(uint32_t ASalle) const {
    const auto p = FCodesSalles.find(ASalle);
    return p == FCodesSalles.end() ? String() : p->second;
}

} // namespace echange_national
