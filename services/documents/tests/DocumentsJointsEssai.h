#pragma once
// The lesson-book fixture with the document services over the external-file configuration of the
// document tests (teachers' documents under kind 1, the establishment's under kind 7), the
// establishment's attached documents and the news-item and event links of them (the teachers'
// documents come with the lesson-book fixture), the progression folders and a progression. The class descriptors are defined in ServiceFichierExterne_test.cpp.

#include "services/documents/ServiceDocJointEtablissement.h"
#include "services/documents/tests/DocumentsEssai.h"
#include "services/lessonbook/tests/CahierDeTexteEssai.h"
#include "services/progressions/ServiceDossierProgression.h"
#include "services/web/ServiceInternetRelationActualiteDocJointEtablissement.h"
#include "services/web/ServiceInternetRelationEvenementDocJointEtablissement.h"
#include "tables/homework/TableBrv_Progression.h"
#include "tables/web/TableBrv_InternetInfosDiverses.h"

#include <filesystem>
#include <set>
#include <string>

struct TBaseDocumentsJointsEssai : TBaseCahierDeTexteEssai {
    TBaseDocumentsJointsEssai() {
        TBaseXiBrv* b = Base();
        b->XiFichierExterne()->SetInstanciateurConfiguration(Instanciateur.get());
        b->XiFichierExterne()->InitialiserConfiguration(Dossier.Nom("ecole"));
        CreerServicesDocuments(Liste.get(), b, Controle.get());
        TServiceInvocable::Creer<TServiceDocJointEtablissement>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceDossierProgression>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceInternetRelationActualiteDocJointEtablissement>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceInternetRelationEvenementDocJointEtablissement>(Liste.get(), b);
        Professeur = NouveauProfesseur(u"Dupont");
        Collegue = NouveauProfesseur(u"Martin");
        TypeProgression p{};
        b->XiProgression()->RemplirArticleDefaut(p);
        p.Titre = u"Nombres";
        p.Ident = b->XiProgression()->ProchainIdent();
        Progression = b->XiProgression()->CreerArticleSansControle(p);
    }

    std::filesystem::path Racine(uint32_t AGenre) const {
        return std::filesystem::path(ToUtf8(Base()->XiFichierExterne()->GetRepertoireRacine(AGenre)));
    }
    // The teacher's folder in the root of kind 1.
    std::filesystem::path DossierDe(uint32_t AProfesseur) const {
        return Racine(TServiceDocumentJoint::GenreFichierDocument) /
               std::to_string(Base()->XiProfesseur()->IdentDeNumero(AProfesseur));
    }
    // Every file under the fixture's folder (the base file and its journal too), by path.
    std::set<std::string> Fichiers() const {
        std::set<std::string> r;
        for (const auto& e : std::filesystem::recursive_directory_iterator(Dossier.Chemin))
            if (e.is_regular_file()) r.insert(e.path().string());
        return r;
    }
    TypeDocumentJoint Document(uint32_t N) const {
        TypeDocumentJoint d{};
        Base()->XiDocumentJoint()->LireArticle(N, d);
        return d;
    }
    TypeDocJointEtablissement DocumentEtablissement(uint32_t N) const {
        TypeDocJointEtablissement d{};
        Base()->XiDocJointEtablissement()->LireArticle(N, d);
        return d;
    }
    // The relative name the store keeps for a document's file.
    String NomStocke(uint32_t AFichier) const {
        TypeFichierExterne f{};
        Base()->XiFichierExterne()->LireArticle(AFichier, f);
        return f.CheminRelatif;
    }
    uint32_t NouvelleActualite() {
        TypeInternetInfosDiverses i{};
        Base()->XiInternetInfosDiverses()->RemplirArticleDefaut(i);
        i.Titre = u"Rentrée";
        i.Ident = Base()->XiInternetInfosDiverses()->ProchainIdent();
        return Base()->XiInternetInfosDiverses()->CreerArticleSansControle(i);
    }

    ComPtr<TInstanciateurDocumentsEssai> Instanciateur{new TInstanciateurDocumentsEssai};
    ComPtr<TControleBaseDocumentsEssai> Controle{new TControleBaseDocumentsEssai};
    uint32_t Professeur = 0, Collegue = 0, Progression = 0;
};
