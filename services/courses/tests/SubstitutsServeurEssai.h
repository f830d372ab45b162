#pragma once
// The data server over the substitutes' base, with logged-in clients: an author, a reader, a user
// without the course right and a witness counting the commits; the notifications before a
// substitute gives way are recorded.

#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/ErreursServicesCours.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "server/core/GestionUtilisateurConnecte.h"
#include "services/courses/tests/SubstitutDirectEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "transport/invocation/InvocateursMultiplesCS.h"
#include "users/tests/BaseUtilisateursEssai.h"
#include <functional>
#include <gtest/gtest.h>

namespace essai_substituts {

// What the clients are told before a substitute gives way.
class TNotifieurSubstitutEssai : public TObjetInterfacable, public virtual INotifieurCSSubstitut {
public:
    TNotifieurSubstitutEssai() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<INotifieurCSSubstitut>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void AvantSuppressionSubstitutPar(uint32_t ASubstitut, uint32_t ADeposePar) override {
        Recus.push_back({ASubstitut, ADeposePar});
    }
    std::vector<std::pair<uint32_t, uint32_t>> Recus;
};


} // namespace essai_substituts

class SubstitutsDirectsServeur : public essai_services::TServeurBaseEssai<TBaseSubstitutsEssai> {
protected:
    static TypeDomaine Semaine(uint32_t ASemaine) { return TBaseCoursEssai::Semaines(ASemaine, ASemaine); }
    struct TRefusSubstitutDecode {
        String Classe;
        String Message;
    };
    static TRefusSubstitutDecode RefusSubstitutDecode(const std::function<void()>& AAppel) {
        try {
            AAppel();
        } catch (const Exception& e) {
            return {e.ClassName(), e.Message()};
        }
        return {};
    }

    void SetUp() override {
        TServeurBaseEssai::SetUp();
        TBaseXiBrv* b = B.Base();
        ParJour = b->ParametresGrille()->PlacesParJour();
        ASSERT_GE(ParJour, 14u);
        Dupont = B.NouveauProfesseur(u"Dupont");
        Martin = B.NouveauProfesseur(u"Martin");
        // A user whose group may modify but holds no course right.
        using namespace essai_utilisateurs;
        TBaseXiUtilisateurs& utilisateurs = FGestion.Base();
        TypeGroupeUtilisateurs g;
        utilisateurs.Groupes()->InitialiserArticle(&g);
        g.Nom = u"Sans cours";
        g.Autorisations = GA_Modif;
        g.DroitsTlx.assign(80, 0);
        const uint32_t groupe = utilisateurs.Groupes()->CreerArticle(g);
        const uint32_t luc = AjouterUtilisateur(utilisateurs, u"luc", u"Luc", false, u"mdp-luc");
        Affecter(utilisateurs, luc, groupe, Profil);
        if (auto* cs = dynamic_cast<TGestionnaireInvocateursMultiples*>(b->GestionnaireInvocateursMultiplesCS()))
            InvocateurMultiple(*cs, INotifieurCSSubstitut::Declaration())->Ajouter(&Notifieur);
    }
    void TearDown() override {
        if (auto* cs = dynamic_cast<TGestionnaireInvocateursMultiples*>(B.Base()->GestionnaireInvocateursMultiplesCS()))
            InvocateurMultiple(*cs, INotifieurCSSubstitut::Declaration())->Retirer(&Notifieur);
        Client = nullptr;
        Brut = nullptr;
        TServeurBaseEssai::TearDown();
    }
    void Connecter() {
        Auteur = &NouveauClient();
        Lecteur = &NouveauClient();
        SansDroit = &NouveauClient();
        Temoin = &NouveauClient();
        ASSERT_EQ(Auteur->SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        ASSERT_EQ(Lecteur->SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
        ASSERT_EQ(SansDroit->SeConnecter(u"luc", u"mdp-luc"), AutoriseModif);
        ASSERT_EQ(Temoin->SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        Client = Distant<IServiceSubstitutDirect>(*Auteur);
        Brut = Distant<IServiceSubstitutDirect>(*Auteur, true);
        essaitcp::Traiter(50);
        Vues = Notifications(*Temoin);
    }
    void AttendreCommits(size_t ANombre) {
        ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(*Temoin) == Vues + ANombre; }))
            << Notifications(*Temoin) - Vues << " commits instead of " << ANombre;
        Vues += ANombre;
    }
    void AucunCommit() {
        essaitcp::Traiter(50);
        EXPECT_EQ(Notifications(*Temoin), Vues) << "nothing committed";
    }
    // A placed course of every week with the teacher, at its place for its length.
    uint32_t CoursDuProf(uint32_t AProf, uint32_t APlace, uint32_t ADuree = 1,
                         TypeStatutCours AStatut = EnseignementNormal, const TypeDomaine& ASemaines = CDomainePlein) {
        const uint32_t n = B.NouveauCoursPlace(ASemaines, AStatut);
        TypeCours c = B.Cours(n);
        c.Place = APlace;
        c.Duree = ADuree;
        c.Periode = SemaineAB;
        B.Base()->XiCours()->ModifierArticle(n, c);
        B.Lier(n, AProf, Professeur, ASemaines);
        return n;
    }
    uint32_t NouvelleClasse(const String& ANom) {
        TypeClasse k{};
        B.Base()->XiClasse()->RemplirArticleDefaut(k);
        k.Nom = ANom;
        k.Ident = B.Base()->XiClasse()->ProchainIdent();
        return B.Base()->XiClasse()->CreerArticleSansControle(k);
    }
    uint32_t NouvellePartie(uint32_t AClasse, const String& ANom) {
        TypePartieDeClasse p{};
        B.Base()->XiPartieDeClasse()->RemplirArticleDefaut(p);
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        p.Ident = B.Base()->XiPartieDeClasse()->ProchainIdent();
        return B.Base()->XiPartieDeClasse()->CreerArticleSansControle(p);
    }
    TypeDomaine Annule(uint32_t ACours, TypeCauseAnnulationCours ACause, uint32_t ANumero = 0) const {
        return B.Base()->XiAnnulationCours()->DomaineAnnulationDuCoursEtDeLaCause(ACours, ACause, ANumero);
    }
    std::vector<uint32_t> Substituts(uint32_t ANormal) const {
        return B.Base()->XiRelationCoursSubstitut()->NumerosCoursSubstitutsDuCours(ANormal);
    }
    size_t NombreCours() const { return size_t(B.Base()->XiCours()->NombreArticles()); }
    uint32_t Ident(uint32_t ACours) const { return B.Base()->XiCours()->IdentDeNumero(ACours); }

    uint32_t ParJour = 0, Dupont = 0, Martin = 0;
    essai_substituts::TNotifieurSubstitutEssai Notifieur;
    essai_serveur::TClientServeurEssai *Auteur = nullptr, *Lecteur = nullptr, *SansDroit = nullptr, *Temoin = nullptr;
    ComPtr<IServiceSubstitutDirect> Client, Brut;
    size_t Vues = 0;
};

