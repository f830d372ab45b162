// The export's exchange tables building their records from the base: allowance types, subjects,
// course modalities and rooms. Each record made from a base article is recorded in its table's
// translation map (base number -> record number), which the later kinds use to refer to it.

#include "exchange/echangenational/ArticlesEtablissementSTS.h"
#include "exchange/echangenational/ArticlesIndividusSTS.h"
#include "exchange/echangenational/ArticlesServicesSTS.h"
#include "exchange/echangenational/ArticlesStructureSTS.h"
#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/TablesImportExport.h"
#include "exchange/echangenational/base/ConstructionBaseSTS.h"
#include "exchange/echangenational/base/ExportBaseSTS.h"
#include "exchange/echangenational/base/ProfesseurGEP.h"
#include "exchange/importdb/TablesTransitoires.h"
#include "foundation/rtl/Format.h"

#include <algorithm>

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
    }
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

String TTableImportExportSallesCours::CodeDeSalle(uint32_t ASalle) const {
    const auto p = FCodesSalles.find(ASalle);
    return p == FCodesSalles.end() ? String() : p->second;
}

} // namespace echange_national
