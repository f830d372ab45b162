#pragma once
// What the web publication tests share: a people base with the web publication services (menus
// included) and the
// external file store (its pictures' kind 6 under "<base>.fichiers/Images"), a pupil, a teacher
// and an establishment document. The configuration's class descriptors are defined in
// WebServeur_test.cpp.

#include "declarations/pupils/ServiceEleve.h"
#include "services/documents/tests/DocumentsEssai.h"
#include "services/people/tests/PersonnesEssai.h"
#include "services/web/ServiceInternetAliment.h"
#include "services/web/ServiceInternetCategorie.h"
#include "services/web/ServiceInternetEnumere.h"
#include "services/web/ServiceInternetEvenement.h"
#include "services/web/ServiceInternetInfosDiverses.h"
#include "services/web/ServiceInternetListeReponse.h"
#include "services/web/ServiceInternetRelationActualiteDocJointEtablissement.h"
#include "services/web/ServiceInternetRelationActualitePublic.h"
#include "services/web/ServiceInternetRelationEvenementDocJointEtablissement.h"
#include "services/web/ServiceInternetRelationEvenementPublic.h"
#include "services/web/ServiceInternetRelationRepasAliment.h"
#include "services/web/ServiceInternetRepas.h"
#include "services/web/ServiceInternetReponseQuest.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/web/TableBrv_DocJointEtablissement.h"

#include <filesystem>
#include <memory>
#include <string>

class TConfigurationWebEssai : public TObjetInterfacable, public virtual IConfigurationFichierExterne {
    TLX_CLASS(TConfigurationWebEssai, TObjetInterfacable)
    TLX_INTERFACES(IConfigurationFichierExterne)
public:
    TConfigurationWebEssai() : TObjetInterfacable(true) {}
    void Initialiser(const String& AChemin) override {
        FPrincipal = AChemin + u".fichiers";
        FImages = std::make_unique<TInfosGenreFichierExterne>();
        FImages->Genre = TServiceInternetCategorie::GenreFichierImage;
        FImages->RepertoireRacinePrincipal = FPrincipal;
        FImages->SousRepertoireGenre = u"Images";
    }
    String GetRepertoirePrincipal() override { return FPrincipal; }
    TInfosGenreFichierExterne* GetInfosGenre(uint32_t AGenre) override {
        return AGenre == TServiceInternetCategorie::GenreFichierImage ? FImages.get() : nullptr;
    }
    void GetGenres(std::vector<TInfosGenreFichierExterne*>& AGenres) override { AGenres = {FImages.get()}; }

private:
    String FPrincipal;
    std::unique_ptr<TInfosGenreFichierExterne> FImages;
};

class TInstanciateurWebEssai : public TInstanciateurConfigurationFichierExterne {
    TLX_CLASS(TInstanciateurWebEssai, TInstanciateurConfigurationFichierExterne)
public:
    TInstanciateurWebEssai() : TInstanciateurConfigurationFichierExterne(nullptr) {}
    void CreerConfiguration(ComPtr<IConfigurationFichierExterne>& AConfiguration) override {
        AConfiguration = new TConfigurationWebEssai;
    }
};

struct TBaseWebEssai : TBasePersonnesEssai {
    TBaseWebEssai() {
        TBaseXiBrv* b = Base();
        TXiFichierExterne* fichiers = b->XiFichierExterne();
        fichiers->SetInstanciateurConfiguration(Instanciateur.get());
        fichiers->InitialiserConfiguration(Dossier.Nom("ecole"));
        CreerServicesDocuments(Liste.get(), b, Controle.get());
        TServiceInvocable::Creer<TServiceInternetCategorie>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceInternetEvenement>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceInternetInfosDiverses>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceInternetRelationActualiteDocJointEtablissement>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceInternetRelationActualitePublic>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceInternetRelationEvenementDocJointEtablissement>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceInternetRelationEvenementPublic>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceInternetEnumere>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceInternetListeReponse>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceInternetReponseQuest>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceInternetRepas>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceInternetAliment>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceInternetRelationRepasAliment>(Liste.get(), b);
        Service<IServiceEleve>()->Creer(u"Martin", u"Léa", TDateTime(40000), Eleve);
        Eleve = b->XiEleve()->NumeroDeIdent(Eleve);
        TypeProfesseur p{};
        b->XiProfesseur()->RemplirArticleDefaut(p);
        p.Nom = u"Durand";
        p.Ident = b->XiProfesseur()->ProchainIdent();
        Professeur = b->XiProfesseur()->CreerArticleSansControle(p);
        TypeDocJointEtablissement d{};
        b->XiDocJointEtablissement()->RemplirArticleDefaut(d);
        d.LienExterne.NatureDocument = DJ_URL;
        d.LienExterne.LibellePublie = u"Règlement";
        d.LienExterne.AdressePhysique = u"https://ecole.example/reglement";
        Document = b->XiDocJointEtablissement()->CreerArticle(d);
    }

    std::filesystem::path Images() const {
        return std::filesystem::path(ToUtf8(Base()->XiFichierExterne()->GetRepertoireRacine(6)));
    }
    static std::string Octets(TFluxSerialisable* AFlux) {
        std::string s(size_t(AFlux->Size()), '\0');
        AFlux->SetPosition(0);
        AFlux->ReadBuffer(s.data(), int32_t(s.size()));
        return s;
    }

    ComPtr<TInstanciateurWebEssai> Instanciateur{new TInstanciateurWebEssai};
    ComPtr<TControleBaseDocumentsEssai> Controle{new TControleBaseDocumentsEssai};
    uint32_t Eleve = 0, Professeur = 0, Document = 0;
};
