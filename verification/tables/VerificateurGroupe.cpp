#include "verification/tables/VerificateurGroupe.h"

#include "declarations/ErreursServicesCours.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "foundation/rtl/Format.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/etablissement/RequetesStructuresGEP.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPartiesDeClasse.h"
#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"
#include "verification/rules/SuppressionParService.h"
#include "verification/rules/VerificationArticleBrv.h"

#include <set>

TLX_CLASS_IMPL(TVerificateurGroupe_Base)
TLX_CLASS_IMPL(TVerificateurGroupe)

class TVerificateurValiditeContratDeGroupe : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurValiditeContratDeGroupe, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        if (!BaseXiBrv()->RequetesContrat()->ContratDuGroupe(ANumeroArticle, FNumeroContrat) &&
            FNumeroContrat != BaseXiBrv()->XiContrat()->NumeroContratParDefaut())
            AResultat = TMessageVerification::AvecNumero(
                u"NumeroContrat incorrect vis à vis des composants du groupe numéro ", ANumeroArticle);
    }
    void CorrigerArticle(void* ARecord) override { static_cast<TypeGroupe*>(ARecord)->NumeroContrat = FNumeroContrat; }

private:
    uint32_t FNumeroContrat = 0;
};
TLX_CLASS_IMPL(TVerificateurValiditeContratDeGroupe)

// A name of the group that must be unique and without surrounding blanks or control
// characters; a name taken by another group is made unique with a suffix "_1" to "_98".
class TVerificateurClesUniquesSansTrimDeGroupe : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurClesUniquesSansTrimDeGroupe, TVerificationArticleBrv)
public:
    static String SansBlancs(const String& ANom) {
        size_t debut = 0, fin = ANom.size();
        while (debut < fin && ANom[debut] < 33) ++debut;
        while (fin > debut && ANom[fin - 1] < 33) --fin;
        return ANom.substr(debut, fin - debut);
    }
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        const String nom = Nom(ANumeroArticle);
        const String t = SansBlancs(nom);
        if (t == nom) return;
        AResultat = new TErreur(u"Le " + Champ() + u" du groupe numéro " + IntToStr(ANumeroArticle) +
                                (Chercher(t) != 0 ? u" existe déjà sans espace" : u" contient des espaces"));
    }
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override {
        ComPtr<IServiceGroupe> service = TFournisseurVerification::Service<IServiceGroupe>(FBaseXi);
        if (AOptions.NombreCorrections != 1) {
            TSuppressionParService::SupprimerAvecNumero<IServiceGroupe>(
                FBaseXi, ANumeroArticle, AOptions, AResultat, u"Suppression du groupe numéro ");
            return;
        }
        const String t = SansBlancs(Nom(ANumeroArticle));
        String candidat = t;
        for (int i = 1; i < 99 && Chercher(candidat) != 0; ++i) candidat = t + Format(u"_%d", i);
        Renommer(*service, ANumeroArticle, candidat);
        AResultat = new TErreur(u"Correction " + Champ() + u" pour groupe numéro " + IntToStr(ANumeroArticle));
        AOptions.Continuer = true;
    }

protected:
    virtual String Champ() const = 0;
    virtual String Nom(uint32_t ANumero) const = 0;
    virtual uint32_t Chercher(const String& ANom) const = 0;
    virtual void Renommer(IServiceGroupe& AService, uint32_t ANumero, const String& ANom) const = 0;
    TypeGroupe Groupe(uint32_t ANumero) const {
        TypeGroupe g{};
        BaseXiBrv()->XiGroupe()->TryLireArticle(ANumero, g);
        return g;
    }
};
TLX_CLASS_IMPL(TVerificateurClesUniquesSansTrimDeGroupe)

class TVerificateurClesUniquesNomTLXSansTrimDeGroupe : public TVerificateurClesUniquesSansTrimDeGroupe {
    TLX_CLASS(TVerificateurClesUniquesNomTLXSansTrimDeGroupe, TVerificateurClesUniquesSansTrimDeGroupe)
protected:
    String Champ() const override { return u"NomTLX"; }
    String Nom(uint32_t ANumero) const override { return Groupe(ANumero).NomTlx; }
    uint32_t Chercher(const String& ANom) const override { return BaseXiBrv()->XiGroupe()->ChercherParNomTlx(ANom); }
    void Renommer(IServiceGroupe& AService, uint32_t ANumero, const String& ANom) const override {
        AService.ModifierNomTLX(ANumero, ANom);
    }
};
TLX_CLASS_IMPL(TVerificateurClesUniquesNomTLXSansTrimDeGroupe)

class TVerificateurClesUniquesNomVARENTASansTrimDeGroupe : public TVerificateurClesUniquesSansTrimDeGroupe {
    TLX_CLASS(TVerificateurClesUniquesNomVARENTASansTrimDeGroupe, TVerificateurClesUniquesSansTrimDeGroupe)
protected:
    String Champ() const override { return u"NomVARENTA"; }
    String Nom(uint32_t ANumero) const override { return Groupe(ANumero).NomVarenta; }
    uint32_t Chercher(const String& ANom) const override {
        return BaseXiBrv()->XiGroupe()->ChercherParNomVarenta(ANom);
    }
    void Renommer(IServiceGroupe& AService, uint32_t ANumero, const String& ANom) const override {
        AService.ModifierNomVARENTA(ANumero, ANom);
    }
};
TLX_CLASS_IMPL(TVerificateurClesUniquesNomVARENTASansTrimDeGroupe)

class TVerificateurLiensPartiesDeGroupe : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurLiensPartiesDeGroupe, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        FPartiesAVirer.clear();
        const std::vector<uint32_t> composantes =
            BaseXiBrv()->XiRelationGroupeComposante()->NumerosPartiesDeClasseDuGroupe(ANumeroArticle);
        std::set<uint32_t> s(composantes.begin(), composantes.end());
        TXiRelationPartiesDeClasse* liens = BaseXiBrv()->XiRelationPartiesDeClasse();
        // Each part is compared with the parts after it: of two linked parts, the lower goes.
        while (!s.empty()) {
            const uint32_t q = *s.begin();
            s.erase(s.begin());
            for (uint32_t r : s)
                if (liens->ExisteRelation(q, r)) {
                    FPartiesAVirer.insert(q);
                    break;
                }
        }
        if (!FPartiesAVirer.empty())
            AResultat = new TErreur(Format(u"Présence de partie liées pour le groupe %d (nom=%s)", ANumeroArticle,
                                           NomTlx(ANumeroArticle)));
    }
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        if (AOptions.NombreCorrections != 1) {
            AOptions.SetArretDemande(true);
            return;
        }
        for (uint32_t p : FPartiesAVirer) RetirerPartie(ANumeroArticle, p);
        AResultat = new TErreur(Format(u"Correction parties liées pour le groupe %d (nom=%s)", ANumeroArticle,
                                       NomTlx(ANumeroArticle)));
        if (TableauGroupeConcernes) TableauGroupeConcernes->push_back(ANumeroArticle);
        AOptions.Continuer = true;
    }

    std::vector<uint32_t>* TableauGroupeConcernes = nullptr;

private:
    String NomTlx(uint32_t ANumero) const {
        TypeGroupe g{};
        BaseXiBrv()->XiGroupe()->TryLireArticle(ANumero, g);
        return g.NomTlx;
    }
    // The part out of the group's courses, then out of the group.
    void RetirerPartie(uint32_t AGroupe, uint32_t APartie) {
        TBaseXiBrv* base = BaseXiBrv();
        if (base->XiRelationGroupeComposante()->ChercherRelation(AGroupe, PartieDivision, APartie) == 0) return;
        TXiCours* cours = base->XiCours();
        TXiRelationCoursRessource* liens = base->XiRelationCoursRessource();
        for (uint32_t n : liens->NumerosRelationsDeLaRessource(AGroupe, Groupe)) {
            TypeRelationCoursRessource l{};
            TypeCours c{};
            if (!liens->TryLireArticle(n, l) || !cours->TryLireArticle(l.NumeroCours, c)) continue;
            switch (c.StatutCours) {
            case EnseignementNormal:
                try {
                    TFournisseurVerification::Service<IServiceCours>(FBaseXi)->ModifierRessourceCours(
                        l.NumeroCours, PartieDivision, APartie, 0, CDomainePlein, {});
                } catch (const Exception&) {
                    // The part stays in that course; the group loses it all the same.
                }
                break;
            case EnseignementRemplacement:
            case EnseignementAnnule:
            case EnseignementPermanence:
                try {
                    TFournisseurVerification::Service<IServiceSubstitut>(FBaseXi)->ModifierRessourceSubstitut(
                        l.NumeroCours, PartieDivision, APartie, 0, 0, CDomainePlein, CDomainePlein,
                        cours->PlaceEffectiveDuCours(l.NumeroCours), cours->GetDuree(l.NumeroCours), false, {});
                } catch (const EErreurPoseSubstitutFairePlace&) {
                }
                break;
            case ConseilDeClasse:
                break;
            }
        }
        TFournisseurVerification::Service<IServiceGestionGroupe>(FBaseXi)->SupprimerUneComposanteDuGroupe(
            AGroupe, APartie, PartieDivision, false, true);
    }

    std::set<uint32_t> FPartiesAVirer;
};
TLX_CLASS_IMPL(TVerificateurLiensPartiesDeGroupe)

class TVerificateurGenreNotationCalculeeDeGroupe : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurGenreNotationCalculeeDeGroupe, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        TypeGenreNotation calcule;
        TypeGroupe g{};
        if (!Calculer(ANumeroArticle, calcule) || !BaseXiBrv()->XiGroupe()->TryLireArticle(ANumeroArticle, g)) return;
        if (calcule != g.GenreNotation)
            AResultat = TMessageVerification::AvecNumero(u"GenreNotationCalculee incorrect du groupe numéro ",
                                                              ANumeroArticle);
    }
    // The group is tested again, unless the service left its kind as it was: the same failure
    // would then come back at every test.
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override {
        TypeGenreNotation calcule = TypeGenreNotation::Aucun;
        Calculer(ANumeroArticle, calcule);
        TFournisseurVerification::Service<IServiceGroupe>(FBaseXi)->ModifierGenreNotation(ANumeroArticle, calcule);
        AResultat = TMessageVerification::AvecNumero(u"GenreNotationCalculee affectée au groupe numéro ",
                                                          ANumeroArticle);
        TypeGroupe g{};
        if (BaseXiBrv()->XiGroupe()->TryLireArticle(ANumeroArticle, g) && g.GenreNotation != calcule)
            AOptions.Continuer = false;
    }

private:
    // From the kinds of the group's classes; False for a group without a class.
    bool Calculer(uint32_t AGroupe, TypeGenreNotation& AGenre) const {
        const TypeEnsembleCardinal classes = BaseXiBrv()->RequetesGroupe()->ClassesDuGroupe(AGroupe);
        if (classes.Count() == 0) return false;
        std::set<TypeGenreNotation> genres;
        TypeClasse c{};
        for (uint32_t k : classes.GetItems())
            if (BaseXiBrv()->XiClasse()->TryLireArticle(k, c)) genres.insert(c.GenreNotation);
        if (genres.empty())
            AGenre = TypeGenreNotation::Aucun;
        else if (genres.size() > 1 || genres.count(TypeGenreNotation::Multiple))
            AGenre = TypeGenreNotation::Multiple;
        else
            AGenre = *genres.begin();
        return true;
    }
};
TLX_CLASS_IMPL(TVerificateurGenreNotationCalculeeDeGroupe)

void TVerificateurGroupe_Base::AjouterVerificateurs() {
    DeclarerModifications({u"NumeroNiveau", u"NumeroContrat", u"NumeroGroupeGEP"});
}

void TVerificateurGroupe::AjouterVerificateurs() {
    TVerificateurGroupe_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurValiditeContratDeGroupe);
    AjouterVerificationArticle(new TVerificateurClesUniquesNomTLXSansTrimDeGroupe);
    AjouterVerificationArticle(new TVerificateurClesUniquesNomVARENTASansTrimDeGroupe);
    AjouterVerificationArticle(new TVerificateurLiensPartiesDeGroupe);
    AjouterVerificationArticle(new TVerificateurGenreNotationCalculeeDeGroupe);
}

void TVerificateurGroupe::VerifierLiensPartiesDeGroupe(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere,
                                                       std::vector<uint32_t>* AGroupeConcernes) {
    auto* regle = new TVerificateurLiensPartiesDeGroupe;
    regle->TableauGroupeConcernes = AGroupeConcernes;
    CorrigerUnitaire<TVerificateurGroupe>(ABaseXi, static_cast<TBaseXiBrv*>(ABaseXi)->XiGroupe(), AErreurMere,
                                          {regle});
}

void TVerificateurGroupe::VerifierGenreNotationCalculee(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    CorrigerUnitaire<TVerificateurGroupe>(ABaseXi, static_cast<TBaseXiBrv*>(ABaseXi)->XiGroupe(), AErreurMere,
                                          {new TVerificateurGenreNotationCalculeeDeGroupe});
}

TLX_VERIFICATEUR_TABLE(TVerificateurGroupe, TXiGroupe)
TLX_OPERATION_VERIFICATEUR_CONCERNES(TVerificateurGroupe, VerifierLiensPartiesDeGroupe)
