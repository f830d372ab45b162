#include "verification/tables/VerificateurRelationCoursRessource.h"

#include "data/xi/XiTypes.h"
#include "data/verification/CorrecteurArticle.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "foundation/rtl/Format.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"
#include "verification/rules/VerificationArticleBrv.h"

#include <set>

TLX_CLASS_IMPL(TVerificateurRelationCoursRessource_Base)
TLX_CLASS_IMPL(TVerificateurRelationCoursRessource)

namespace {

// A link naming a missing course or resource goes through the course service, which takes the
// entry precisions naming the link along (the table alone refuses a referenced link).
class TCorrecteurSuppressionDeRelationCoursRessource : public TCorrecteurArticle {
    TLX_CLASS(TCorrecteurSuppressionDeRelationCoursRessource, TCorrecteurArticle)
public:
    using TCorrecteurArticle::TCorrecteurArticle;
    void Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) override {
        try {
            TFournisseurVerification::Service<IServiceCoursBasNiveau>(FBaseXi)->DoSupprimerRelationCoursRessource(
                ANumeroArticle);
            AResultat = new TErreur(u"Suppression article effectuée");
        } catch (const Exception& e) {
            AResultat = new TErreur(Format(u"Suppression article impossible (%s)", e.Message()));
        }
    }
};
TLX_CLASS_IMPL(TCorrecteurSuppressionDeRelationCoursRessource)

} // namespace

// The link and its course as the rules read them; weeks compared on weeks 1 to 52.
class TLectureRelationCoursRessource {
public:
    static bool Lire(TBaseXiBrv* ABase, uint32_t ANumero, TypeRelationCoursRessource& ARelation, TypeCours& ACours) {
        return ABase->XiRelationCoursRessource()->TryLireArticle(ANumero, ARelation) &&
               ABase->XiCours()->TryLireArticle(ARelation.NumeroCours, ACours);
    }
    static bool MemesSemaines(const TypeDomaine& A, const TypeDomaine& B) { return A <= B && B <= A; }
    static uint32_t AlternanceVide(TBaseXiBrv* ABase) {
        return ABase->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    }
};

// The article rules that skip the links of a class-council course: Tester reads the link and
// its course, then asks Echoue.
template <class Variante>
class TRegleRelationCoursRessource : public Variante {
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        TypeRelationCoursRessource r{};
        TypeCours c{};
        if (!TLectureRelationCoursRessource::Lire(this->BaseXiBrv(), ANumeroArticle, r, c)) return;
        if (SauteConseils() && c.StatutCours == ConseilDeClasse) return;
        if (const char16_t* message = Echoue(r, c)) this->GenerationErreurStandard(message, ANumeroArticle, AResultat);
    }

protected:
    virtual bool SauteConseils() const { return true; }
    // The text of the failure, null when the link passes.
    virtual const char16_t* Echoue(const TypeRelationCoursRessource& ARelation, const TypeCours& ACours) = 0;
};

class TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation
    : public TRegleRelationCoursRessource<TVerificationArticleBrvCorrectionSuppression> {
    TLX_CLASS(TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation, TVerificationArticleBrvCorrectionSuppression)
protected:
    const char16_t* Echoue(const TypeRelationCoursRessource& R, const TypeCours&) override {
        if (R.GenreRessource != Groupe ||
            !BaseXiBrv()->RequetesCoursDeRessource()->CoursAvecAutreGroupeRecouvrant(R.NumeroRessource, R.NumeroCours,
                                                                                     R.DomaineRelation))
            return nullptr;
        return u"Le cours contient un groupe ayant un élève en commun avec un autre groupe du cours";
    }
};
TLX_CLASS_IMPL(TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation)

class TVerificateurComposantesGroupeDeRelation
    : public TRegleRelationCoursRessource<TVerificationArticleBrvCorrectionSuppression> {
    TLX_CLASS(TVerificateurComposantesGroupeDeRelation, TVerificationArticleBrvCorrectionSuppression)
protected:
    const char16_t* Echoue(const TypeRelationCoursRessource& R, const TypeCours&) override {
        if (R.GenreRessource != Groupe) return nullptr;
        TXiRelationCoursRessource* liens = BaseXiBrv()->XiRelationCoursRessource();
        const auto aLaRessource = [&](TypeGenreRessource AGenre, uint32_t ANumero) {
            return !liens->NumerosRelationsDuCoursEtDeLaRessource(R.NumeroCours, AGenre, ANumero).empty();
        };
        for (const TypeGenreRessourceEtNumero& c :
             BaseXiBrv()->XiRelationGroupeComposante()->ComposantesDuGroupe(R.NumeroRessource)) {
            if (aLaRessource(c.Genre, c.Numero)) continue;
            TXiPartieDeClasse* parties = BaseXiBrv()->XiPartieDeClasse();
            if (c.Genre == PartieDivision && parties->Existe(c.Numero) &&
                aLaRessource(Classe, parties->GetNumeroClasse(c.Numero)))
                continue;
            return u"Le cours contient un groupe mais pas toutes ses composantes";
        }
        return nullptr;
    }
};
TLX_CLASS_IMPL(TVerificateurComposantesGroupeDeRelation)

class TVerificateurClasseDePartieDeRelation
    : public TRegleRelationCoursRessource<TVerificationArticleBrvCorrectionSuppression> {
    TLX_CLASS(TVerificateurClasseDePartieDeRelation, TVerificationArticleBrvCorrectionSuppression)
protected:
    const char16_t* Echoue(const TypeRelationCoursRessource& R, const TypeCours&) override {
        TXiPartieDeClasse* parties = BaseXiBrv()->XiPartieDeClasse();
        if (R.GenreRessource != PartieDivision || !parties->Existe(R.NumeroRessource)) return nullptr;
        if (BaseXiBrv()->RequetesCoursDeRessource()->NombreMaxCoursParSemaine(
                Classe, parties->GetNumeroClasse(R.NumeroRessource), R.NumeroCours, R.DomaineRelation, false) <= 0)
            return nullptr;
        return u"Le cours contient en même temps une partie de classe et sa classe";
    }
};
TLX_CLASS_IMPL(TVerificateurClasseDePartieDeRelation)

class TVerificateurCoursFilsDeRelation
    : public TRegleRelationCoursRessource<TVerificationArticleBrvCorrectionModification> {
    TLX_CLASS(TVerificateurCoursFilsDeRelation, TVerificationArticleBrvCorrectionModification)
public:
    void CorrigerArticle(void* ARecord) override {
        auto* r = static_cast<TypeRelationCoursRessource*>(ARecord);
        r->NumeroPonderation = 0;
        r->NumeroAlternance = TLectureRelationCoursRessource::AlternanceVide(BaseXiBrv());
    }

protected:
    const char16_t* Echoue(const TypeRelationCoursRessource& R, const TypeCours& C) override {
        if (C.Parente != CoursFils ||
            (R.NumeroPonderation == 0 && R.NumeroAlternance == TLectureRelationCoursRessource::AlternanceVide(BaseXiBrv())))
            return nullptr;
        return u"Une relation cours d'un cours fils ne peut pas porter des précisions d'alternance et de pondérations";
    }
};
TLX_CLASS_IMPL(TVerificateurCoursFilsDeRelation)

class TVerificateurPeriodeDomaineDeRelation
    : public TRegleRelationCoursRessource<TVerificationArticleBrvCorrectionModificationAvecNumero> {
    TLX_CLASS(TVerificateurPeriodeDomaineDeRelation, TVerificationArticleBrvCorrectionModificationAvecNumero)
public:
    bool CorrigerArticleNumero(void* ARecord, uint32_t) override {
        auto* r = static_cast<TypeRelationCoursRessource*>(ARecord);
        TypeCours c{};
        if (!BaseXiBrv()->XiCours()->TryLireArticle(r->NumeroCours, c)) return false;
        r->DomaineRelation = DomainePeriodes(*r, c);
        return true;
    }

protected:
    bool SauteConseils() const override { return false; }
    const char16_t* Echoue(const TypeRelationCoursRessource& R, const TypeCours& C) override {
        if (C.StatutCours != EnseignementNormal ||
            TLectureRelationCoursRessource::MemesSemaines(DomainePeriodes(R, C), R.DomaineRelation))
            return nullptr;
        return u"DomaineRelation pas sur une période complète";
    }

private:
    TypeDomaine DomainePeriodes(const TypeRelationCoursRessource& R, const TypeCours& C) const {
        return BaseXiBrv()->RequetesDomaines()->DomainePeriodesCalendrier(R.DomaineRelation, C.NumeroCalendrier);
    }
};
TLX_CLASS_IMPL(TVerificateurPeriodeDomaineDeRelation)

class TVerificateurDebordementDomaineDeRelation
    : public TRegleRelationCoursRessource<TVerificationArticleBrvCorrectionModificationAvecNumero> {
    TLX_CLASS(TVerificateurDebordementDomaineDeRelation, TVerificationArticleBrvCorrectionModificationAvecNumero)
public:
    bool CorrigerArticleNumero(void* ARecord, uint32_t) override {
        auto* r = static_cast<TypeRelationCoursRessource*>(ARecord);
        TypeCours c{};
        if (!BaseXiBrv()->XiCours()->TryLireArticle(r->NumeroCours, c)) return false;
        r->DomaineRelation = r->DomaineRelation * c.DomainePotentiel;
        return true;
    }

protected:
    bool SauteConseils() const override { return false; }
    const char16_t* Echoue(const TypeRelationCoursRessource& R, const TypeCours& C) override {
        return R.DomaineRelation <= C.DomainePotentiel ? nullptr : u"DomaineRelation dépasse le domaine potentiel";
    }
};
TLX_CLASS_IMPL(TVerificateurDebordementDomaineDeRelation)

class TVerificateurCoursFilsPartielCause11241 : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificateurCoursFilsPartielCause11241, TVerificationArticleBrvCorrectionSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        TypeRelationCoursRessource r{};
        TypeCours c{};
        if (!TLectureRelationCoursRessource::Lire(BaseXiBrv(), ANumeroArticle, r, c)) return;
        const auto quinzaine = [](const TypeCours& K) { return K.Periode == SemaineA || K.Periode == SemaineB; };
        if (c.Parente != CoursFils || TLectureRelationCoursRessource::MemesSemaines(r.DomaineRelation, c.DomainePotentiel) ||
            !quinzaine(c))
            return;
        TXiCours* cours = BaseXiBrv()->XiCours();
        int freres = 0;
        for (uint32_t k : cours->NumerosCoursParIdentifiantEtCalendrier(c.IdentifiantCours, c.NumeroCalendrier)) {
            TypeCours f{};
            if (cours->TryLireArticle(k, f) && f.Parente == CoursFils && f.NumeroCoursPere == c.NumeroCoursPere &&
                quinzaine(f))
                ++freres;
        }
        if (freres < 2) return;
        GenerationErreurStandard(Format(u"Cours fils %u (père %u) avec ressource partielle (%s pour cours %s) dûe à bug 11241",
                                        r.NumeroCours, c.NumeroCoursPere, r.DomaineRelation.ToString(),
                                        c.DomainePotentiel.ToString()),
                                 ANumeroArticle, AResultat);
    }
};
TLX_CLASS_IMPL(TVerificateurCoursFilsPartielCause11241)

class TVerificateurDomainePartielDeRelationCoursRessource : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurDomainePartielDeRelationCoursRessource, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        TypeRelationCoursRessource r{};
        TypeCours c{};
        if (!TLectureRelationCoursRessource::Lire(BaseXiBrv(), ANumeroArticle, r, c)) return;
        if (c.Parente != CoursSimple && !TLectureRelationCoursRessource::MemesSemaines(r.DomaineRelation, c.DomainePotentiel))
            GenerationErreurStandard(u"Cours père ou fils avec ressources partielles", ANumeroArticle, AResultat);
    }
    // Splits the course along the calendar periods. The link is tested again only after a split
    // that made a course: a split that changed nothing would give the same failure again.
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        AOptions.Continuer = false;
        if (!AOptions.Contient(OV_AvecCorrection)) return;
        TypeRelationCoursRessource r{};
        TypeCours c{};
        if (!TLectureRelationCoursRessource::Lire(BaseXiBrv(), ANumeroArticle, r, c)) return;
        ComPtr<IServiceCours> service = TFournisseurVerification::Service<IServiceCours>(FBaseXi);
        bool coursCree = false;
        service->VerrouillerCompactage();
        try {
            uint32_t k = r.NumeroCours;
            TXiPeriodeCalendrier* periodes = BaseXiBrv()->XiPeriodeCalendrier();
            std::vector<uint32_t> numeros;
            periodes->TousLesNumeros(numeros);
            for (uint32_t p : numeros) {
                TypePeriodeCalendrier periode{};
                if (!periodes->TryLireArticle(p, periode) || TLectureRelationCoursRessource::MemesSemaines(periode.DomainePeriode, CDomainePlein))
                    continue;
                const TypeDomaine d = periode.DomainePeriode * c.DomainePotentiel;
                if (d.EstVide()) continue;
                uint32_t cree = 0;
                const TypeRefus refus = service->Fractionner(k, d, cree);
                if (cree != 0) coursCree = true;
                k = cree;
                if (refus.Empty() && cree == 0) break;
                if (k == 0) break;
            }
        } catch (...) {
            service->DeverrouillerCompactage();
            throw;
        }
        // Releasing the last hold runs the compaction the splits left pending.
        service->DeverrouillerCompactage();
        AOptions.Continuer = coursCree;
    }
};
TLX_CLASS_IMPL(TVerificateurDomainePartielDeRelationCoursRessource)

class TVerificateurDoublonDeRelation : public TVerificationTable {
    TLX_CLASS(TVerificateurDoublonDeRelation, TVerificationTable)
public:
    void Tester(TOptionsVerificationArticle&, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        FListeArticlesErrones.clear();
        TBaseXiBrv* base = static_cast<TBaseXiBrv*>(FBaseXi);
        TXiRelationCoursRessource* liens = base->XiRelationCoursRessource();
        TParcoursIndex<TypeRelationCoursRessource> p;
        p.Debut(liens->IndexCoursRessource);
        bool premier = true;
        TypeRelationCoursRessource precedent{};
        while (p.Suivant()) {
            const TypeRelationCoursRessource& l = p.Article();
            if (!premier && l.NumeroCours == precedent.NumeroCours && l.GenreRessource == precedent.GenreRessource &&
                l.NumeroRessource == precedent.NumeroRessource && Unique(base, l))
                FListeArticlesErrones.insert(p.Numero());
            precedent = l;
            premier = false;
        }
        if (!FListeArticlesErrones.empty()) GenerationErreurStandard(u"Doublons", 0, AResultat);
    }
    void Corriger(TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override {
        AResultat = nullptr;
        AOptions.Continuer = false;
        TBaseXiBrv* base = static_cast<TBaseXiBrv*>(FBaseXi);
        TXiRelationCoursRessource* liens = base->XiRelationCoursRessource();
        for (uint32_t n : FListeArticlesErrones) {
            TypeRelationCoursRessource l{};
            if (!liens->TryLireArticle(n, l)) continue;
            TypeCours c{};
            const bool fils = base->XiCours()->TryLireArticle(l.NumeroCours, c) && c.Parente == CoursFils;
            if (AOptions.NombreCorrections == 1 && l.GenreRessource == Salle && fils &&
                liens->NumerosRelationsDuCoursEtDeLaRessource(c.NumeroCoursPere, Salle, l.NumeroRessource).empty()) {
                l.NumeroCours = c.NumeroCoursPere;
                ModificationArticle(n, &l, AResultat);
                // A refused move leaves the link where it was: nothing to test again for it.
                TypeRelationCoursRessource apres{};
                AOptions.Continuer = liens->TryLireArticle(n, apres) && apres.NumeroCours == c.NumeroCoursPere;
                continue;
            }
            SuppressionArticle(n, AResultat);
            AOptions.SetArretDemande(true);
        }
    }

private:
    // Whether the resource of the link may appear only once in a course.
    static bool Unique(TBaseXiBrv* ABase, const TypeRelationCoursRessource& ALien) {
        if (ALien.GenreRessource == Professeur) {
            TypeProfesseur p{};
            return ABase->XiProfesseur()->TryLireArticle(ALien.NumeroRessource, p) && p.NombreDOccurences == 1;
        }
        if (ALien.GenreRessource == Salle) {
            TypeSalle s{};
            return ABase->XiSalle()->TryLireArticle(ALien.NumeroRessource, s) && s.NombreDOccurences == 1;
        }
        return true;
    }

    std::set<uint32_t> FListeArticlesErrones;
};
TLX_CLASS_IMPL(TVerificateurDoublonDeRelation)

void TVerificateurRelationCoursRessource_Base::AjouterVerificateurs() {
    TBaseXiBrv* base = static_cast<TBaseXiBrv*>(FBaseXi);
    for (const char16_t* champ : {u"NumeroCours", u"NumeroRessource"})
        DeclarerCorrecteur(new TCorrecteurSuppressionDeRelationCoursRessource(champ));
    DeclarerCorrecteur(new TCorrecteurModification(u"NumeroAlternance", TLectureRelationCoursRessource::AlternanceVide(base)));
    DeclarerModifications({u"NumeroPonderation", u"NumeroMatiere"});
}

void TVerificateurRelationCoursRessource::AjouterVerificateurs() {
    TVerificateurRelationCoursRessource_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation);
    AjouterVerificationArticle(new TVerificateurComposantesGroupeDeRelation);
    AjouterVerificationArticle(new TVerificateurClasseDePartieDeRelation);
    AjouterVerificationArticle(new TVerificateurCoursFilsDeRelation);
    AjouterVerificationArticle(new TVerificateurPeriodeDomaineDeRelation);
    AjouterVerificationArticle(new TVerificateurDebordementDomaineDeRelation);
    AjouterVerificationArticle(new TVerificateurCoursFilsPartielCause11241);
    AjouterVerificationArticle(new TVerificateurDomainePartielDeRelationCoursRessource);
    AjouterVerificationTable(new TVerificateurDoublonDeRelation);
}

void TVerificateurRelationCoursRessource::VerifierDoublonsRelationsCoursRessource(TBaseXi* ABaseXi,
                                                                                  ComPtr<IErreur>& AErreurMere) {
    CorrigerUnitaire<TVerificateurRelationCoursRessource>(
        ABaseXi, static_cast<TBaseXiBrv*>(ABaseXi)->XiRelationCoursRessource(), AErreurMere,
        {new TVerificateurDoublonDeRelation});
}

void TVerificateurRelationCoursRessource::VerifierPeriodeDomaineDeRelationCoursRessource(TBaseXi* ABaseXi,
                                                                                         ComPtr<IErreur>& AErreurMere) {
    CorrigerUnitaire<TVerificateurRelationCoursRessource>(
        ABaseXi, static_cast<TBaseXiBrv*>(ABaseXi)->XiRelationCoursRessource(), AErreurMere,
        {new TVerificateurPeriodeDomaineDeRelation});
}

TLX_VERIFICATEUR_TABLE(TVerificateurRelationCoursRessource, TXiRelationCoursRessource)
TLX_OPERATION_VERIFICATEUR(TVerificateurRelationCoursRessource, VerifierDoublonsRelationsCoursRessource)
TLX_OPERATION_VERIFICATEUR(TVerificateurRelationCoursRessource, VerifierPeriodeDomaineDeRelationCoursRessource)
