#include "services/calendar/ServiceCalendrier.h"

#include "declarations/NotifieurCSCache.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/studentlife/ServicePublication.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Publication.h"

TLX_CLASS_IMPL(TServiceCalendrier)

namespace {

constexpr TypeOrigineCreationAlternance OriginesTrimestresCalendrier[] = {OCA_PreSiTrim_T1,  OCA_PreSiTrim_T2,
                                                                          OCA_PreSiTrim_T3,  OCA_PreSiTrim_T12,
                                                                          OCA_PreSiTrim_T13, OCA_PreSiTrim_T23};
constexpr TypeOrigineCreationAlternance OriginesSemestresCalendrier[] = {OCA_PreSiSem_S1, OCA_PreSiSem_S2};

bool EstModeleCalendrierConnu(TypeModeleCalendrier AModele) {
    return uint8_t(AModele) <= uint8_t(TypeModeleCalendrier::PourTestAuto);
}

String SansSoulignesEnTete(const String& ATexte) {
    size_t k = 0;
    while (k < ATexte.size() && ATexte[k] == u'_') ++k;
    return ATexte.substr(k);
}

String DeuxDerniersCaracteres(const String& ATexte) {
    return ATexte.size() <= 2 ? ATexte : ATexte.substr(ATexte.size() - 2);
}

} // namespace

TColor CouleurPourNouvellePeriode(std::span<const std::pair<TypeDomaine, TColor>> APeriodes, const TypeDomaine& ADomaine,
                                  TColor AExclue) {
    const uint32_t avant = ADomaine.PremiereSemaine() - 1, apres = ADomaine.DerniereSemaine() + 1;
    TColor voisinAvant = 0, voisinApres = 0;
    int32_t emplois[17] = {};
    for (const auto& [domaine, couleur] : APeriodes) {
        if (domaine.Contient(avant)) voisinAvant = couleur;
        if (domaine.Contient(apres)) voisinApres = couleur;
        for (size_t e = 6; e <= 16; ++e)
            if (PaletteCouleursPeriodes[e - 1] == couleur) {
                ++emplois[e];
                break;
            }
    }
    size_t retenue = 0;
    for (size_t e = 7; e <= 16; ++e) {
        const TColor c = PaletteCouleursPeriodes[e - 1];
        if (c == voisinAvant || c == voisinApres || c == AExclue) continue;
        if (retenue == 0 || emplois[e] < emplois[retenue]) retenue = e;
    }
    return retenue == 0 ? 0 : PaletteCouleursPeriodes[retenue - 1];
}

String LibellePeriodeScindee(const String& ALibelle, bool ANouvellePartie) {
    const bool chiffre = !ALibelle.empty() && ALibelle.back() >= u'0' && ALibelle.back() <= u'9';
    const char16_t* suffixe = chiffre ? (ANouvellePartie ? u"A" : u"B") : (ANouvellePartie ? u"1" : u"2");
    return SansSoulignesEnTete(ALibelle + suffixe);
}

String AbreviationPeriodeScindee(const String& AAbreviation, const String& ALibelleScinde, bool ANouvellePartie) {
    if (AAbreviation == u"E") return DeuxDerniersCaracteres(ALibelleScinde);
    return LibellePeriodeScindee(AAbreviation, ANouvellePartie);
}

void TServiceCalendrier::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiCalendrier();
    std::vector<TParametreArticle> articles = {{u"Creer", u"ANumeroCree", t},
                                               {u"ScinderNouvellePeriode", u"ACalendrier", t},
                                               {u"ScinderNouvellePeriode", u"APeriodeCreee", Base()->XiPeriodeCalendrier()}};
    for (const char16_t* o : {u"ModifierLibelle", u"ModifierRang", u"Supprimer"})
        articles.push_back({o, u"ANumeroCalendrier", t});
    EnregistrerService(IServiceCalendrier::Declaration(), 10, articles);
}

TypeCalendrier TServiceCalendrier::Lire(uint32_t ANumeroCalendrier) const {
    TypeCalendrier c{};
    if (!Base()->XiCalendrier()->TryLireArticle(ANumeroCalendrier, c)) LeverArticleInexistant(Base()->XiCalendrier());
    return c;
}

std::vector<uint32_t> TServiceCalendrier::PeriodesHorsAnnee(uint32_t ACalendrier) const {
    return Base()->XiRelationAlternancePeriodeCalendrierCalendrier()
        ->NumerosPeriodesDuCalendrier(ACalendrier, mpcSansAnneeComplete)
        .Items();
}

TColor TServiceCalendrier::CouleurDansCalendrier(uint32_t ACalendrier, const TypeDomaine& ADomaine) const {
    std::vector<std::pair<TypeDomaine, TColor>> periodes;
    for (uint32_t p : Base()->XiRelationAlternancePeriodeCalendrierCalendrier()->NumerosPeriodesDuCalendrier(ACalendrier,
                                                                                                               mpcToutes)) {
        TypePeriodeCalendrier pc{};
        if (Base()->XiPeriodeCalendrier()->TryLireArticle(p, pc)) periodes.emplace_back(pc.DomainePeriode, pc.Couleur);
    }
    return CouleurPourNouvellePeriode(periodes, ADomaine, 0);
}

void TServiceCalendrier::Creer(const String& ALibelle, TypeModeleCalendrier AModele, uint32_t ARang,
                               uint32_t& ANumeroCree) {
    if (!EstModeleCalendrierConnu(AModele)) throw EArgumentInvalide(u"Modèle de calendrier inconnu");
    TypeCalendrier c{};
    Base()->XiCalendrier()->RemplirArticleDefaut(c);
    c.Libelle = ALibelle;
    c.ModeleCalendrier = AModele;
    c.Rang = ARang;
    EnTransaction([&] {
        ANumeroCree = Base()->XiCalendrier()->CreerArticle(c);
        ComPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> liens;
        GetServiceRelationAlternancePeriodeCalendrierCalendrier(GetListeProxiesServices(), liens);
        liens->CreerAnnuellesCalendrier(ANumeroCree);
    });
}

void TServiceCalendrier::ModifierLibelle(uint32_t ANumeroCalendrier, const String& ALibelle) {
    EnTransaction([&] {
        TypeCalendrier c = Lire(ANumeroCalendrier);
        c.Libelle = ALibelle;
        Base()->XiCalendrier()->ModifierArticle(ANumeroCalendrier, c);
    });
}

void TServiceCalendrier::ModifierRang(uint32_t ANumeroCalendrier, uint32_t ARang) {
    EnTransaction([&] {
        TypeCalendrier c = Lire(ANumeroCalendrier);
        c.Rang = ARang;
        Base()->XiCalendrier()->ModifierArticle(ANumeroCalendrier, c);
    });
}

// The courses of the calendar take the other one through the course service; the children
// follow their father. A course that refuses would keep naming a deleted calendar, so the
// deletion is refused whole.
void TServiceCalendrier::DonnerCalendrierAuxCours(uint32_t ACalendrier, uint32_t ARemplacant) {
    TXiCours* t = Base()->XiCours();
    std::vector<uint32_t> cours = t->NumerosCoursDuCalendrier(ACalendrier);
    std::erase_if(cours, [&](uint32_t c) { return t->EstCoursFils(c); });
    AppelerSiReferencants<IServiceCours>(*this, cours, [&](IServiceCours* s) {
        if (!s->ModifierCalendrier(cours, ARemplacant).empty()) {
            ComPtr<IResultat> r(new TResultatBaseSuppressionElementImpossible);
            r->Declencher();
        }
    });
}

void TServiceCalendrier::Supprimer(uint32_t ANumeroCalendrier) {
    TBaseXiBrv* b = Base();
    const TypeCalendrier calendrier = Lire(ANumeroCalendrier);
    const uint32_t remplacant = b->XiCalendrier()->AutreCalendrier(ANumeroCalendrier);
    TXiRelationAlternancePeriodeCalendrierCalendrier* liens = b->XiRelationAlternancePeriodeCalendrierCalendrier();
    EnTransaction([&] {
        const std::vector<uint32_t> classes = b->XiClasse()->NumerosClassesDuCalendrier(ANumeroCalendrier);
        AppelerSiReferencants<IServiceClasse>(*this, classes, [&](IServiceClasse* s) {
            s->ModifierCalendrierPreferentielTableau(classes, remplacant, OOT_AnnulerSiErreur);
        });
        std::vector<uint32_t> propres;
        for (uint32_t p : liens->PeriodesPropresAuCalendrier(ANumeroCalendrier))
            if (!b->XiPeriodeCalendrier()->EstPeriodeAnneeComplete(p)) propres.push_back(p);
        AppelerSiReferencants<IServicePeriodeCalendrier>(*this, propres, [&](IServicePeriodeCalendrier* s) {
            s->SupprimerTableau(propres, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> relations = liens->NumerosRelationsDuCalendrier(ANumeroCalendrier);
        AppelerSiReferencants<IServiceRelationAlternancePeriodeCalendrierCalendrier>(
            *this, relations, [&](auto* s) { s->SupprimerTableau(relations, OOT_AnnulerSiErreur); });
        DonnerCalendrierAuxCours(ANumeroCalendrier, remplacant);
        const std::vector<uint32_t> publications = b->XiPublication()->PublicationsDeCalendrier(ANumeroCalendrier);
        AppelerSiReferencants<IServicePublication>(*this, publications, [&](IServicePublication* s) {
            s->SupprimerTableau(publications, OOT_AnnulerSiErreur);
        });
        b->XiCalendrier()->Supprimer(ANumeroCalendrier);
    });
    // The registered numbers live outside transactions: forgotten once the deletion holds.
    TXiAlternance* alternances = b->XiAlternance();
    if (calendrier.ModeleCalendrier == TypeModeleCalendrier::Trimestriel)
        for (TypeOrigineCreationAlternance o : OriginesTrimestresCalendrier) alternances->SetNumeroAlternancePredefinie(o, 0);
    if (calendrier.ModeleCalendrier == TypeModeleCalendrier::Semestriel)
        for (TypeOrigineCreationAlternance o : OriginesSemestresCalendrier) alternances->SetNumeroAlternancePredefinie(o, 0);
}

void TServiceCalendrier::ReinitialiserDeModele(TypeModeleCalendrier AModeleCalendrier, const TDateTime& APremiereDate,
                                               const TDateTime& ADerniereDate, const TDomaineDynArray& ADomainesFrequences) {
    TBaseXiBrv* b = Base();
    if (AModeleCalendrier != TypeModeleCalendrier::Trimestriel && AModeleCalendrier != TypeModeleCalendrier::Semestriel &&
        AModeleCalendrier != TypeModeleCalendrier::Hebdomadaire) {
        ComPtr<IResultat> resultat(new TResultatBaseModificationElementImpossible);
        resultat->Declencher();
        return;
    }
    const uint32_t calendrier = b->XiCalendrier()->CalendrierDuModele(AModeleCalendrier);
    if (calendrier == 0) LeverArticleInexistant(b->XiCalendrier());
    // A client's domains may hold weeks 53 to 55: they are no week of the year.
    TDomaineDynArray domaines = ADomainesFrequences;
    for (TypeDomaine& d : domaines) d = d * CMasqueDomaine;
    TXiRelationAlternancePeriodeCalendrierCalendrier* liens = b->XiRelationAlternancePeriodeCalendrierCalendrier();
    EnTransaction([&] {
        ComPtr<IServicePeriodeCalendrier> periodes;
        GetServicePeriodeCalendrier(GetListeProxiesServices(), periodes);
        ComPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> relations;
        GetServiceRelationAlternancePeriodeCalendrierCalendrier(GetListeProxiesServices(), relations);
        for (uint32_t p : PeriodesHorsAnnee(calendrier)) periodes->DetacherDesAutresCalendriers(p, calendrier);
        std::vector<uint32_t> propres;
        for (uint32_t p : liens->PeriodesPropresAuCalendrier(calendrier))
            if (!b->XiPeriodeCalendrier()->EstPeriodeAnneeComplete(p)) propres.push_back(p);
        if (!propres.empty()) periodes->SupprimerTableau(propres, OOT_AnnulerSiErreur);
        const std::vector<uint32_t> rangees = liens->NumerosRelationsDuCalendrier(calendrier);
        if (!rangees.empty()) relations->SupprimerTableau(rangees, OOT_AnnulerSiErreur);
        periodes->CreerPourCalendrier(AModeleCalendrier, calendrier, APremiereDate, ADerniereDate, domaines);
        relations->CreerAnnuellesCalendrier(calendrier);
        ComPtr<IServiceAlternance> alternances;
        GetServiceAlternance(GetListeProxiesServices(), alternances);
        alternances->SupprimerpourCalendrierhebdoInutilisees();
    });
}

void TServiceCalendrier::MettreAJourHebdomadaireSurChangementFrequences() {
    const uint32_t hebdomadaire = Base()->XiCalendrier()->CalendrierDuModele(TypeModeleCalendrier::Hebdomadaire);
    if (hebdomadaire == 0) return;
    const std::vector<uint32_t> periodes = PeriodesHorsAnnee(hebdomadaire);
    EnTransaction([&] {
        AppelerSiReferencants<IServicePeriodeCalendrier>(*this, periodes, [&](IServicePeriodeCalendrier* s) {
            for (uint32_t p : periodes) s->MettreAJourHebdoSelonFrequence(p);
        });
    });
}

void TServiceCalendrier::ScinderNouvellePeriode(uint32_t ACalendrier, const String& ALibelle, const TypeDomaine& ADomaine,
                                                uint32_t& APeriodeCreee) {
    TBaseXiBrv* b = Base();
    // A client's domain may hold weeks 53 to 55: they are no week of the year.
    const TypeDomaine domaine = ADomaine * CMasqueDomaine;
    if (domaine.EstVide()) throw EArgumentInvalide(u"Le domaine spécifié est vide");
    if (ACalendrier == 0 || !b->XiCalendrier()->Existe(ACalendrier))
        throw EExceptionArticleInexistant(b->XiCalendrier(), ACalendrier);
    TXiPeriodeCalendrier* tablePeriodes = b->XiPeriodeCalendrier();
    auto lirePeriode = [&](uint32_t APeriode) {
        TypePeriodeCalendrier p{};
        if (!tablePeriodes->TryLireArticle(APeriode, p)) LeverArticleInexistant(tablePeriodes);
        return p;
    };
    const std::vector<uint32_t> periodes = PeriodesHorsAnnee(ACalendrier);
    uint32_t source = 0;
    for (uint32_t p : periodes)
        if (domaine <= lirePeriode(p).DomainePeriode) {
            source = p;
            break;
        }
    if (source != 0 && lirePeriode(source).DomainePeriode == domaine)
        throw EArgumentInvalide(u"La période spécifiée existe déjà sur ce calendrier");
    if (source == 0 && !periodes.empty())
        throw EArgumentInvalide(u"Le domaine spécifié n'est pas une scission de période existante");

    TXiRelationAlternancePeriodeCalendrierCalendrier* liens = b->XiRelationAlternancePeriodeCalendrierCalendrier();
    EnTransaction([&] {
        ComPtr<IServicePeriodeCalendrier> service;
        GetServicePeriodeCalendrier(GetListeProxiesServices(), service);
        TypeDomaine domaineSource;
        if (source == 0) {
            const TypeDomaine annee = b->ParametresAnnee()->DomaineAnnee();
            service->CreerCloneAnneeComplete(ACalendrier, CouleurDansCalendrier(ACalendrier, annee - domaine), source);
            domaineSource = annee;
        } else {
            // Another calendar keeps its period as it is: the split works on a copy of it.
            for (;;) {
                const TypeEnsembleCardinal calendriers = liens->NumerosCalendriersDeLaPeriode(source);
                bool partagee = false;
                for (uint32_t c : calendriers) partagee = partagee || c != ACalendrier;
                if (!partagee) break;
                uint32_t copie = 0;
                service->Dupliquer(source, ACalendrier, false, copie);
                if (copie == 0 || copie == source) break;
                source = copie;
            }
            domaineSource = lirePeriode(source).DomainePeriode;
        }
        service->ForcerModifierDomaine(source, domaineSource - domaine);
        const TypePeriodeCalendrier origine = lirePeriode(source);
        TypePeriodeCalendrier nouvelle{};
        tablePeriodes->RemplirArticleDefaut(nouvelle);
        nouvelle.EstCloturee = false;
        nouvelle.DomainePeriode = domaine;
        nouvelle.Couleur = CouleurDansCalendrier(ACalendrier, domaine);
        if (!ALibelle.empty()) {
            nouvelle.Libelle = nouvelle.LibelleRacine = ALibelle;
            nouvelle.Abreviation = DeuxDerniersCaracteres(ALibelle);
        } else {
            nouvelle.Libelle = LibellePeriodeScindee(origine.Libelle, true);
            nouvelle.LibelleRacine = LibellePeriodeScindee(origine.LibelleRacine, true);
            nouvelle.Abreviation = AbreviationPeriodeScindee(origine.Abreviation, nouvelle.Libelle, true);
        }
        service->ForcerCreerSurModele(nouvelle, ACalendrier, APeriodeCreee);
        ComPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> relations;
        GetServiceRelationAlternancePeriodeCalendrierCalendrier(GetListeProxiesServices(), relations);
        relations->Copier(ACalendrier, source, APeriodeCreee);
        if (ALibelle.empty()) {
            const String libelle = LibellePeriodeScindee(origine.Libelle, false);
            service->ModifierLibelle(source, libelle);
            service->ModifierAbreviation(source, AbreviationPeriodeScindee(origine.Abreviation, libelle, false));
        }
    });
    GetNotifieurCSCache(b)->ApresModificationPeriodes();
}
