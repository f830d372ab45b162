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
#include "foundation/rtl/Format.h"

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

String TTableImportExportSallesCours::CodeDeSalle(uint32_t ASalle) const {
    const auto p = FCodesSalles.find(ASalle);
    return p == FCodesSalles.end() ? String() : p->second;
}

} // namespace echange_national
