#pragma once
// A school base behind the data server for the imports of the staff-and-services system's
// documents: the server's whole list of services, the principal establishment, the exchange's
// schemas of the source tree, and one headless import run on the base put in service.

#include "data/verification/OptionsVerification.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "exchange/echangenational/ImportExportSTS.h"
#include "exchange/echangenational/ReglagesLectureSTS.h"
#include "exchange/echangenational/tests/DocumentsSTSEssai.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/people/tests/PersonnesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/common/ServicesBase.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "verification/VerificateurBaseBrv.h"

#include <string>

struct TBaseSTSEssai : TBasePersonnesEssai {
    TBaseSTSEssai() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
        Principal = Base()->XiEtablissementBase()->TrouverOuCreerEtablissementPrincipal(false);
    }
    uint32_t Principal = 0;
};

class TImportSTSServeurEssai : public essai_services::TServeurBaseEssai<TBaseSTSEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        echange_national::TReglagesLectureSTS::DossierSchemas = FromUtf8(TLX_TEST_DATA "/echangenational/schema");
    }
    // One import of the document on the base in service, the dialogues' answers as set.
    bool Importer(const std::string& ADocument, TypeTraitementGEP ATraitement, TypeImportExport AMode = IE_STSWEB) {
        Dialogues.Fichier = FromUtf8(Dossier.Ecrire("sts_emp.xml", ADocument));
        TBaseEnServiceEssai enService(B.Base(), 7);
        echange_national::TImportExport controleur(B.Base(), &Dialogues);
        const bool resultat = controleur.Importer(AMode, ATraitement);
        Rapport = controleur.RapportConstruction();
        EXPECT_FALSE(B.Base()->EnTransaction());
        return resultat;
    }
    // What the base verifier reports, checking only; empty when it finds nothing.
    std::string Verification() {
        auto verificateur = TVerificateurBase::Creer<TVerificateurBaseBrv>(B.Base(), false,
                                                                           TypeOptionsVerification{OV_AvecMessage});
        ComPtr<IErreur> resultat;
        verificateur->Verifier(CreerOptionsVerification({OV_AvecMessage, OV_InvocationManuelle}).get(), resultat);
        return ToUtf8(TexteResultats(resultat.get(), true, u"\n"));
    }
    TypeEtablissement Etablissement(uint32_t AEtablissementBase) {
        TypeEtablissement e;
        B.Base()->RequetesEtablissementBase()->LireEtablissement(AEtablissementBase, e);
        return e;
    }
    TypeEtablissementBase EtablissementBase(uint32_t AEtablissementBase) {
        return B.Base()->XiEtablissementBase()->GetArticleExistant(AEtablissementBase)->Contenu();
    }
    // The messages shown, each "title: message".
    std::vector<std::string> Messages() const {
        std::vector<std::string> m;
        for (const auto& [message, titre] : Dialogues.Messages) m.push_back(ToUtf8(titre + u": " + message));
        return m;
    }

    echange_national::TDialoguesSTSSansFenetre Dialogues;
    documents_sts_essai::TDossierEssai Dossier;
    std::vector<String> Rapport;
};
