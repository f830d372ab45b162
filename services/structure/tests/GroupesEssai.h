#pragma once
// What the structure-service tests share: a school base with the course services and the
// structure services (groups, group components, variable-membership courses, historical and
// forecast classes, imported groups and divisions) in its list,
// the rows the cases build on (classes, partitions, parts, groups, components) written straight to
// the tables (journaled, so that a base read back holds them), and a data server on 127.0.0.1 whose logged-in clients call them over real sockets.

#include "server/core/tests/ServeurEssai.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/courses/tests/SubstitutEssai.h"
#include "services/structure/ServiceClasseHistorique.h"
#include "services/structure/ServiceClassePrev.h"
#include "services/structure/ServiceDivisionGEP.h"
#include "services/structure/ServiceGestionGAEV.h"
#include "services/structure/ServiceGestionGroupe.h"
#include "services/structure/ServiceGroupe.h"
#include "services/structure/ServiceGroupeGEP.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "transport/invocation/NotificationsReseau.h"

#include <filesystem>

struct TBaseGroupesEssai : TBaseCoursEssai {
    TBaseGroupesEssai() {
        TServiceInvocable::Creer<TServiceGroupe>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceGroupeGEP>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceDivisionGEP>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceClasseHistorique>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceClassePrev>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceGestionGAEV>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceGestionGroupe>(Liste.get(), Base());
    }
    uint32_t NouvelleClasse(const String& ANom, TypeGenreNotation AGenre = TypeGenreNotation::Trimestrielle,
                            uint32_t AIdent = 0) {
        TypeClasse c{};
        Base()->XiClasse()->RemplirArticleDefaut(c);
        c.Nom = ANom;
        c.GenreNotation = AGenre;
        c.NumeroNiveau = Base()->XiNiveau()->NiveauPredefiniDepuisLibelle(ANom);
        TypeContraintesClasse contraintes;
        Base()->XiContraintesClasse()->InitialiserArticle(&contraintes);
        c.NumeroContraintes = Base()->XiContraintesClasse()->CreerArticle(contraintes);
        if (AIdent == 0) return Base()->XiClasse()->CreerArticle(c);
        c.Ident = AIdent;
        return Base()->XiClasse()->CreerArticleSansControle(c);
    }
    uint32_t NouvellePartition(uint32_t AClasse, const String& ANom, bool AGaev = false,
                               TypeGenreGenerationAutomatiquePartie AGeneration = GAPAucun) {
        TypePartition p{};
        Base()->XiPartition()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        p.Gaev = AGaev;
        p.GenerationAutomatique = AGeneration;
        return Base()->XiPartition()->CreerArticle(p);
    }
    uint32_t NouvellePartie(uint32_t APartition, const String& ANom,
                            TypeGenreGenerationAutomatiquePartie AGeneration = GAPAucun) {
        TypePartieDeClasse q{};
        Base()->XiPartieDeClasse()->RemplirArticleDefaut(q);
        q.Nom = ANom;
        q.NumeroPartition = APartition;
        q.NumeroClasse = Base()->XiPartition()->GetNumeroClasse(APartition);
        q.GenerationAutomatique = AGeneration;
        return Base()->XiPartieDeClasse()->CreerArticle(q);
    }
    uint32_t NouveauGroupe(const String& ANom) {
        TypeGroupe g{};
        Base()->XiGroupe()->RemplirArticleDefaut(g);
        g.NomTlx = ANom;
        g.NomVarenta = ANom;
        g.CreeDansTlx = true;
        return Base()->XiGroupe()->CreerArticle(g);
    }
    uint32_t Composer(uint32_t AGroupe, uint32_t AComposante, TypeGenreRessource AGenre) {
        TypeRelationGroupeComposante r{};
        Base()->XiRelationGroupeComposante()->RemplirArticleDefaut(r);
        r.NumeroGroupe = AGroupe;
        r.NumeroComposante = AComposante;
        r.GenreComposante = AGenre;
        return Base()->XiRelationGroupeComposante()->CreerArticle(r);
    }
    TypeGroupe Groupe(uint32_t ANumero) const {
        TypeGroupe g;
        Base()->XiGroupe()->LireArticle(ANumero, g);
        return g;
    }
};

// The substitutes' stand-in that also serves the lock around a switch of partitions and the
// removal of a substitute's weeks (the course's own weeks are taken, as the real service does).
class TSubstitutStructureEssai : public TSubstitutEssai {
public:
    TSubstitutStructureEssai(IListeServicesInvocables* AListe, TBaseXiBrv* ABase)
        : TSubstitutEssai(AListe), FBase(ABase) {}
    void VerrouillerMajAnnulationsPourFairePlace() override { ++Verrouillages; }
    void DeverrouillerMajAnnulationsPourFairePlace() override { ++Deverrouillages; }
    bool EnleverDomaineSubstitut(TPassageEntree<uint32_t> ASubstitut, TPassageEntree<TypeDomaine> ADomaine,
                                 TPassageEntree<uint32_t>) override {
        Enleves.push_back(ASubstitut);
        TypeCours c;
        FBase->XiCours()->LireArticle(ASubstitut, c);
        c.DomaineCours = c.DomaineCours - TypeDomaine(ADomaine);
        FBase->XiCours()->ModifierArticle(ASubstitut, c);
        return true;
    }
    // Notes (genre, replaced, replacing) of each resource change asked.
    uint32_t ModifierRessourceSubstitut(TPassageEntree<uint32_t>, TPassageEntree<TypeGenreRessource> AGenre,
                                        TPassageEntree<uint32_t> ARemplacee, TPassageEntree<uint32_t> ARemplacante,
                                        TPassageEntree<uint32_t>, TPassageEntree<TypeDomaine>,
                                        TPassageEntree<TypeDomaine>, TPassageEntree<uint32_t>,
                                        TPassageEntree<uint32_t>, TPassageEntree<bool>,
                                        TPassageEntree<TypeOptionsModificationRessourceCours>) override {
        Changements.push_back({AGenre, ARemplacee, ARemplacante});
        return 0;
    }
    struct TChangement {
        TypeGenreRessource Genre;
        uint32_t Remplacee, Remplacante;
        friend bool operator==(const TChangement&, const TChangement&) = default;
    };
    int Verrouillages = 0, Deverrouillages = 0;
    std::vector<uint32_t> Enleves;
    std::vector<TChangement> Changements;

private:
    TBaseXiBrv* FBase;
};

// The partitions' and parts' links' stand-ins: a partition switched is written, the links asked
// for are noted.
struct TPartitionsEssai {
    explicit TPartitionsEssai(TBaseGroupesEssai& AB)
        : Partitions(AB.Remplacer<IServicePartition>()), Liens(AB.Remplacer<IServiceGestionParties>()) {
        TBaseXiBrv* base = AB.Base();
        Partitions.Actions[IServicePartition::kNumero_ModifierGAEV] = [base](TCadreAppel c) {
            const uint32_t n = *static_cast<uint32_t*>(c[1]);
            TypePartition p;
            base->XiPartition()->LireArticle(n, p);
            p.Gaev = *static_cast<bool*>(c[2]);
            base->XiPartition()->ModifierArticle(n, p);
        };
        Substituts = new TSubstitutStructureEssai(AB.Liste.get(), base);
        RecenserEssai<IServiceSubstitut>(AB.Liste.get(), Substituts);
    }
    TRemplacantEssai& Partitions;
    TRemplacantEssai& Liens;
    TSubstitutStructureEssai* Substituts;
};

namespace essai_groupes {

using namespace essai_serveur;

inline constexpr int32_t kInterlocuteurGroupes = 2;

// The data server of the base, its logged-in clients and their proxies.
class GroupesServeur : public ServeurEssai {
protected:
    void SetUp() override {
        ServeurEssai::SetUp();
        B.Couple.Net->SetNotifiant(ComPtr<INotifiantCommandes>(new TNetNotifiantReseau(EnvoiATousLesLogues)).get());
        ComPtr<IInterlocuteur> base(new TInterlocuteurServeurEssai(kInterlocuteurGroupes, B.Liste.get()));
        base->SetContexte(B.Couple.Net->Contexte());
        Serveur->GestionnaireInterlocuteurs->Ajouter({kInterlocuteurGroupes}, base.get());
        Registre->Ajouter({1}, ComPtr<IInterlocuteur>(new TInterlocuteurDiffusionTCP(1, static_cast<ICommuniquantReseau*>(
                                                                                        Serveur.get()))).get());
        TSingletonDictionnaireExtensions::Instance().AjouterExtension(IGestionnaireInterlocuteurs::IID, Registre.get());
    }
    void TearDown() override {
        TSingletonDictionnaireExtensions::Instance().SupprimerExtension(IGestionnaireInterlocuteurs::IID);
        Registre->Vider();
        Proxies.clear();
        ServeurEssai::TearDown();
    }
    static size_t Notifications(const TClientServeurEssai& AClient) {
        return AClient.Point.Nombre(TNotificationsReseau::ClassInfo.Name);
    }
    // A client's proxy over the server's own descriptor (numbers travel as idents), or the bare
    // declaration's (raw values, as a client holding no copy of the tables sends them).
    template <class I>
    ComPtr<I> Distant(TClientServeurEssai& AClient, bool ABrut = false) {
        ComPtr<IInterlocuteur> interlocuteur;
        CreerInterlocuteurClientUnique(kInterlocuteurGroupes, &AClient.Point, GenreCommunicationTcp,
                                       AClient.Connexion, interlocuteur);
        interlocuteur->SetContexte(B.Couple.Net->Contexte());
        ComPtr<IInfoServiceInvocable> info;
        if (ABrut) info = new TInfoServiceInvocableAuto(I::Declaration());
        else Supports<IAvecInfoServiceInvocable>(B.Liste->GetProxy(I::IID))->GetInfoServiceInvocable(info);
        ComPtr<IProxyServiceInvocable> proxy(new TProxyGeneriqueServiceInvocable(info.get(), false, -1));
        proxy->SetInvocateur(
            ComPtr<IInvocateurService>(new TInvocateurServiceInterlocuteur(interlocuteur.get(), TGUID{})).get());
        Proxies.push_back(proxy);
        return Supports<I>(proxy);
    }
    // An in-process service called by a peer as by a client that knows its GUID.
    void AppelerEnProcessusADistance(TClientServeurEssai& AClient, const TGUID& AService) {
        ComPtr<IInterlocuteur> interlocuteur;
        CreerInterlocuteurClientUnique(kInterlocuteurGroupes, &AClient.Point, GenreCommunicationTcp,
                                       AClient.Connexion, interlocuteur);
        interlocuteur->SetContexte(B.Couple.Net->Contexte());
        ComPtr<IInvocateurService> invocateur(new TInvocateurServiceInterlocuteur(interlocuteur.get(), TGUID{}));
        TBytes reponse;
        invocateur->Invoquer(AService, 3, TBytes{}, 0, false, reponse);
    }
    uintmax_t TailleBase() const { return std::filesystem::file_size(B.Dossier.Chemin + "/ecole.tlx"); }
    // A copy of the base file, read back with its journal.
    std::unique_ptr<TCoupleBrvEssai> Relue(const char* ANom) {
        const std::string copie = B.Dossier.Chemin + "/" + ANom;
        std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
        auto relue = std::make_unique<TCoupleBrvEssai>();
        relue->Lire(FromUtf8(copie));
        return relue;
    }

    TBaseGroupesEssai B;
    ComPtr<TGestionnaireInterlocuteurs> Registre{new TGestionnaireInterlocuteurs};
    std::vector<ComPtr<IProxyServiceInvocable>> Proxies;
};

} // namespace essai_groupes
