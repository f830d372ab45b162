#include "services/councils/ServiceSessionConseil.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "foundation/rtl/DateTime.h"
#include "declarations/assessment/ServiceIndisponibiliteConseil.h"
#include "declarations/assessment/ServiceIndisponibiliteParticipantConseil.h"
#include "declarations/assessment/ServicesConseils.h"
#include "declarations/courses/ServiceCoursGenantSession.h"
#include "declarations/courses/ServicesCours.h"
#include "queries/conseils/RequetesConseils.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/councils/PlagesIndisponibles.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/marks/TableBrv_HoraireSession.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/meetings/TableBrv_IndisponibiliteConseil.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <algorithm>
#include <functional>

TLX_CLASS_IMPL(TServiceSessionConseil)

namespace {

constexpr uint32_t kPlaceNonPlaceeSession = 0xFFFF;
void ValiderSession(const TypeSessionConseil& ASession) {
    if (ASession.DureeParJour == 0) throw EArgumentInvalide(u"La durée par jour ne peut être nulle.");
    if (ASession.DateDebut > ASession.DateFin)
        throw EArgumentInvalide(u"La date de fin ne peut être anterieure à la date de début");
}

} // namespace

void TServiceSessionConseil::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiSessionConseil();
    const TDeclarationService& d = IServiceSessionConseil::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroSessionConseil", t},
                                                 {u"ATableauSessionsConseil", t},
                                                 {u"ATableauSessionConseil", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANoSessionCree", t},
                                                 {u"ANumeroPeriodeNotation", b->XiPeriodeNotation()}},
                                                {{u"ASessionConseil", t}}));
}

void TServiceSessionConseil::CreerSurModele(TypeSessionConseil& ASessionConseil, uint32_t& ANumeroCree) {
    ValiderSession(ASessionConseil);
    ANumeroCree = Base()->XiSessionConseil()->CreerArticle(ASessionConseil);
}

void TServiceSessionConseil::Creer(const String& ALibelle, const TDateTime& ADateDebut,
                                   const TDateTime& ADateFin, uint32_t APlaceRelativeATlx,
                                   uint32_t APlacesParSequence, uint32_t ADureeParJour,
                                   uint32_t AJoursDansSession, uint32_t APlacesDansSession,
                                   uint32_t& ANumeroCree) {
    TypeSessionConseil s{};
    Base()->XiSessionConseil()->RemplirArticleDefaut(s);
    s.Libelle = ALibelle;
    s.DateDebut = ADateDebut;
    s.DateFin = ADateFin;
    s.PlaceRelativeATlx = APlaceRelativeATlx;
    s.PlacesParSequence = APlacesParSequence;
    s.DureeParJour = ADureeParJour;
    s.JoursDansSession = AJoursDansSession;
    s.PlacesDansSession = APlacesDansSession;
    CreerSurModele(s, ANumeroCree);
}

// The record changed, checked and written; the hindering courses lose their council tags over
// the weeks the session covered before or covers now.
template <class F>
void TServiceSessionConseil::ModifierSession(uint32_t ASession, F&& AChangement) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        TypeSessionConseil s;
        b->XiSessionConseil()->LireArticle(ASession, s);
        AChangement(s);
        ValiderSession(s);
        const TypeDomaine avant = b->RequetesSessionsConseil()->DomaineDeLaSession(ASession);
        b->XiSessionConseil()->ModifierArticle(ASession, s);
        const TypeDomaine semaines =
            (avant + b->RequetesSessionsConseil()->DomaineDeLaSession(ASession)) * CDomainePlein;
        if (semaines.EstVide()) return;
        const std::vector<uint32_t> genants = b->XiCoursGenantSession()->CoursDeLaSession(ASession);
        if (genants.empty()) return;
        ComPtr<IServiceRelationCoursEtiquette> etiquettes =
            Fournisseur<IServiceRelationCoursEtiquette>();
        for (uint32_t c : genants) etiquettes->SupprimerSiCoursNonAnnule(c, semaines.FSemaines);
    });
}

void TServiceSessionConseil::ModifierSurModele(uint32_t ANumeroSessionConseil,
                                               TypeSessionConseil& ASessionConseil) {
    ModifierSession(ANumeroSessionConseil, [&](TypeSessionConseil& s) {
        const uint32_t ident = s.Ident;
        s = ASessionConseil;
        s.Ident = ident;
    });
}

void TServiceSessionConseil::ModifierLibelle(uint32_t ANumeroSessionConseil, const String& ALibelle) {
    ModifierLigneLue<TypeSessionConseil>(Base()->XiSessionConseil(), ANumeroSessionConseil,
                                         [&](TypeSessionConseil& s) { s.Libelle = ALibelle; });
}

void TServiceSessionConseil::ModifierDates(uint32_t ANumeroSessionConseil, const TDateTime& ADateDebut,
                                           const TDateTime& ADateFin) {
    ModifierSession(ANumeroSessionConseil, [&](TypeSessionConseil& s) {
        s.DateDebut = ADateDebut;
        s.DateFin = ADateFin;
    });
}

void TServiceSessionConseil::ModifierJoursEtPlaces(uint32_t ANumeroSessionConseil, uint32_t AJoursDansSession,
                                                   uint32_t APlacesDansSession) {
    ModifierSession(ANumeroSessionConseil, [&](TypeSessionConseil& s) {
        s.JoursDansSession = AJoursDansSession;
        s.PlacesDansSession = APlacesDansSession;
    });
}

void TServiceSessionConseil::ModifierPeriodeNotation(uint32_t ANumeroSessionConseil,
                                                     uint32_t ANumeroPeriodeNotation) {
    Base()->XiPeriodeNotation()->VerifierArticle(ANumeroPeriodeNotation, true);
    ModifierLigneLue<TypeSessionConseil>(
        Base()->XiSessionConseil(), ANumeroSessionConseil,
        [&](TypeSessionConseil& s) { s.NumeroPeriodeNotation = ANumeroPeriodeNotation; });
}

ComPtr<IResultat>
TServiceSessionConseil::ModifierPeriodeNotationTableau(std::span<const uint32_t> ATableauSessionsConseil,
                                                       uint32_t ANumeroPeriodeNotation,
                                                       TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(
            Base()->XiSessionConseil(), false, ATableauSessionsConseil, AOption, CT_ToutesExceptions,
            [&](uint32_t n) { ModifierPeriodeNotation(n, ANumeroPeriodeNotation); }, false);
    });
    return r;
}

void TServiceSessionConseil::TraiterSurModificationPlageDates(uint32_t ANumeroSessionConseil,
                                                              const TDateTime& ADateDebut,
                                                              const TDateTime& ADateFin,
                                                              bool ASansVerificationVerrouillage) {
    TBaseXiBrv* b = Base();
    const TParametresGrille* g = b->ParametresGrille();
    TypeSessionConseil s;
    b->XiSessionConseil()->LireArticle(ANumeroSessionConseil, s);
    ValiderSession(s);
    const TDateTime D = DateOf(ADateDebut), F = DateOf(ADateFin);
    const TDateTime ancienDebut = DateOf(s.DateDebut), ancienneFin = DateOf(s.DateFin);
    const int64_t DPJ = s.DureeParJour;
    auto N = [&](TDateTime a, TDateTime z) { return int64_t(g->NombreJoursOuvresEntre(z, a)); };
    EnTransaction([&] {
        const std::vector<uint32_t> conseils =
            b->XiConseilDeClasse()->ConseilsDeLaSession(ANumeroSessionConseil);
        std::vector<uint32_t> dehors;
        for (uint32_t c : conseils) {
            TypeConseilDeClasse conseil;
            TypeCours k;
            if (!b->XiConseilDeClasse()->TryLireArticle(c, conseil) ||
                !b->XiCours()->TryLireArticle(conseil.NumeroCours, k))
                continue;
            if (k.Etat != Pose && !(k.Etat == Impose && ASansVerificationVerrouillage)) continue;
            const TDateTime jour = DateOf(g->AjouterJoursOuvres(int32_t(k.Place / DPJ), ancienDebut));
            if (jour < D || jour > F) dehors.push_back(conseil.NumeroCours);
        }
        if (!dehors.empty())
            Fournisseur<IServiceCoursConseilDeClasse>()->DepositionnerTableau(
                dehors, true, OOT_AnnulerSiErreur);
        const int64_t decalageDebut =
            D == ancienDebut ? 0 : (D > ancienDebut ? N(D - 1, ancienDebut) : -N(ancienDebut - 1, D));
        const int64_t decalageFin =
            F == ancienneFin ? 0 : (F > ancienneFin ? N(F, ancienneFin + 1) : -N(ancienneFin, F + 1));
        if (!conseils.empty())
            Fournisseur<IServiceConseilDeClasse>()->TraiterTableauSurModificationPlageDates(
                conseils, ADateDebut, ADateFin, int32_t(decalageDebut), int32_t(decalageFin),
                OOT_AnnulerSiErreur);
        const int64_t jours = std::max<int64_t>(N(F, D), 0);
        // The participants' ranges keep their calendar days, clipped to the new dates.
        const std::vector<uint32_t> participants =
            b->XiIndisponibiliteParticipantConseil()->IndisponibilitesDeLaSession(ANumeroSessionConseil);
        if (!participants.empty()) {
            ComPtr<IServiceIndisponibiliteParticipantConseil> service =
                Fournisseur<IServiceIndisponibiliteParticipantConseil>();
            const int64_t derniere = std::max<int64_t>(jours * DPJ - 1, 0);
            for (uint32_t n : participants) {
                TypeIndisponibiliteParticipantConseil r;
                b->XiIndisponibiliteParticipantConseil()->LireArticle(n, r);
                TPlagesIndisponibles::TPlage plage{r.PlaceDebut, r.PlaceFin};
                if (TPlagesIndisponibles::Decaler(plage, -decalageDebut * DPJ, derniere))
                    service->ModifierPlaces(n, plage.first, plage.second);
                else
                    service->Supprimer(n);
            }
        }
        ModifierDates(ANumeroSessionConseil, ADateDebut, ADateFin);
        ModifierJoursEtPlaces(ANumeroSessionConseil, uint32_t(jours), uint32_t(jours * DPJ));
    });
}

void TServiceSessionConseil::TraiterSurModificationPlageHoraire(uint32_t ANumeroSessionConseil,
                                                                uint32_t ANouvellePlaceDebut,
                                                                uint32_t ANouvellePlaceFin,
                                                                uint32_t ANouvellePlaceParSequence) {
    TBaseXiBrv* b = Base();
    TypeSessionConseil s;
    b->XiSessionConseil()->LireArticle(ANumeroSessionConseil, s);
    // A window of no place has no day to re-project onto.
    if (ANouvellePlaceFin <= ANouvellePlaceDebut)
        throw EArgumentInvalide(u"La durée par jour ne peut être nulle.");
    const int64_t DPJ = s.DureeParJour;
    if (DPJ == 0) throw EArgumentInvalide(u"La durée par jour ne peut être nulle.");
    const int64_t lo = b->RequetesSessionsConseil()->PlaceSessionDepuisPlaceGrille(
        s.PlaceRelativeATlx, ANouvellePlaceParSequence, 0);
    const int64_t len = int64_t(ANouvellePlaceFin) - int64_t(ANouvellePlaceDebut);
    const int64_t decalage = int64_t(ANouvellePlaceDebut) - lo;
    EnTransaction([&] {
        // The session takes its new day first: the councils' places written below are on it,
        // and each is checked against the session it lies in.
        if (len != DPJ || int64_t(s.PlacesDansSession) != int64_t(s.JoursDansSession) * len)
            ModifierSession(ANumeroSessionConseil, [&](TypeSessionConseil& ASession) {
                ASession.DureeParJour = uint32_t(len);
                ASession.PlacesDansSession = uint32_t(int64_t(ASession.JoursDansSession) * len);
            });
        const std::vector<uint32_t> conseils =
            b->XiConseilDeClasse()->ConseilsDeLaSession(ANumeroSessionConseil);
        for (uint32_t c : conseils) {
            TypeConseilDeClasse conseil;
            TypeCours k;
            if (!b->XiConseilDeClasse()->TryLireArticle(c, conseil) ||
                !b->XiCours()->TryLireArticle(conseil.NumeroCours, k))
                continue;
            if (k.Etat != Impose && k.Etat != Pose) continue;
            const int64_t pos = int64_t(k.Place % DPJ) - decalage;
            TypeEtatCours etat = k.Etat;
            if (pos < 0 || pos + int64_t(k.Duree) > len) etat = APoser;
            const uint32_t duree = uint32_t(std::min<int64_t>(k.Duree, len));
            const uint32_t place =
                etat == APoser ? kPlaceNonPlaceeSession : uint32_t(pos + len * (k.Place / DPJ));
            if (duree != k.Duree || place != k.Place || etat != k.Etat)
                Fournisseur<IServiceCoursConseilDeClasse>()->ModifieEtatPlaceEtDuree(
                    conseil.NumeroCours, etat, place, duree);
        }
        // Each range cut per day onto the new window, for the participants then the councils.
        auto reprojeter = [&](uint32_t ADebut, uint32_t AFin, const std::function<void(uint32_t, uint32_t)>& ACreer) {
            const int64_t premier = ADebut / DPJ, dernier = AFin / DPJ;
            for (int64_t i = premier; i <= dernier; ++i) {
                const int64_t h = std::max<int64_t>((i == premier ? int64_t(ADebut % DPJ) : 0) - decalage, 0);
                const int64_t l =
                    std::min<int64_t>(len - 1, (i == dernier ? int64_t(AFin % DPJ) : DPJ - 1) - decalage);
                if (h >= len || l < 0 || h > l) continue;
                ACreer(uint32_t(h + len * i), uint32_t(l + len * i));
            }
        };
        TXiIndisponibiliteParticipantConseil* tp = b->XiIndisponibiliteParticipantConseil();
        const std::vector<uint32_t> participants = tp->IndisponibilitesDeLaSession(ANumeroSessionConseil);
        if (!participants.empty()) {
            ComPtr<IServiceIndisponibiliteParticipantConseil> service =
                Fournisseur<IServiceIndisponibiliteParticipantConseil>();
            for (uint32_t n : participants) {
                TypeIndisponibiliteParticipantConseil r;
                tp->LireArticle(n, r);
                service->Supprimer(n);
                reprojeter(r.PlaceDebut, r.PlaceFin, [&](uint32_t h, uint32_t l) {
                    uint32_t cree = 0;
                    service->Creer(r.NumeroSession, h, l, r.GenreParticipant, r.NumeroParticipant, cree);
                });
            }
        }
        TXiIndisponibiliteConseil* t = b->XiIndisponibiliteConseil();
        const std::vector<uint32_t> indispos = t->IndisponibilitesDeLaSession(ANumeroSessionConseil);
        if (indispos.empty()) return;
        ComPtr<IServiceIndisponibiliteConseil> service =
            Fournisseur<IServiceIndisponibiliteConseil>();
        for (uint32_t n : indispos) {
            TypeIndisponibiliteConseil r;
            t->LireArticle(n, r);
            service->Supprimer(n);
            reprojeter(r.PlaceDebut, r.PlaceFin, [&](uint32_t h, uint32_t l) {
                TypeIndisponibiliteConseil x = r;
                x.PlaceDebut = h;
                x.PlaceFin = l;
                uint32_t cree = 0;
                service->CreerSurModele(x, cree);
            });
        }
    });
}

ComPtr<IResultat> TServiceSessionConseil::TraiterTableauSurModificationPlageHoraire(
    std::span<const uint32_t> ATableauSessionConseil, uint32_t ANouvellePlaceDebut,
    uint32_t ANouvellePlaceFin, uint32_t ANouvellePlaceParSequence, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(
            Base()->XiSessionConseil(), false, ATableauSessionConseil, AOption, CT_ToutesExceptions,
            [&](uint32_t n) {
                TraiterSurModificationPlageHoraire(n, ANouvellePlaceDebut, ANouvellePlaceFin,
                                                   ANouvellePlaceParSequence);
            },
            false);
    });
    return r;
}

void TServiceSessionConseil::TraiterSurChangementAnneeScolaire(uint32_t ANumeroSessionConseil,
                                                               bool AConserverLesConseils,
                                                               bool ADepositionnerLesConseils,
                                                               const TDateTime& AAnciennePremiereDate) {
    TBaseXiBrv* b = Base();
    TypeSessionConseil s;
    b->XiSessionConseil()->LireArticle(ANumeroSessionConseil, s);
    EnTransaction([&] {
        if (!AConserverLesConseils) {
            Supprimer(ANumeroSessionConseil);
            return;
        }
        const double delta = double(DateOf(b->ParametresAnnee()->PremiereDate())) -
                             double(DateOf(AAnciennePremiereDate));
        const TDateTime debut = TDateTime(double(s.DateDebut) + delta);
        const TDateTime decalee = TDateTime(double(s.DateFin) + delta);
        const TDateTime fin = std::min(decalee, b->ParametresAnnee()->DerniereDate());
        // Only a session left with no day in the year goes: one of a single day stays.
        if (fin < debut) {
            Supprimer(ANumeroSessionConseil);
            return;
        }
        ModifierDates(ANumeroSessionConseil, debut, fin);
        // The session counts the working days of its new dates: shifted onto other weekdays (a
        // year starting a weekday later) or cut to the year's last day, it may hold fewer than
        // before. The councils and unavailabilities past them are cut below.
        const int32_t jours =
            std::max(b->ParametresGrille()->NombreJoursOuvresEntre(DateOf(debut), DateOf(fin)), 0);
        ModifierJoursEtPlaces(ANumeroSessionConseil, uint32_t(jours), uint32_t(jours) * s.DureeParJour);
        b->XiSessionConseil()->LireArticle(ANumeroSessionConseil, s);
        const std::vector<uint32_t> conseils =
            b->XiConseilDeClasse()->ConseilsDeLaSession(ANumeroSessionConseil);
        if (!conseils.empty())
            Fournisseur<IServiceConseilDeClasse>()->TraiterTableauSurChangementAnneeScolaire(
                conseils, ADepositionnerLesConseils, s.PlacesDansSession, OOT_AnnulerSiErreur);
        TXiIndisponibiliteParticipantConseil* tp = b->XiIndisponibiliteParticipantConseil();
        const std::vector<uint32_t> participants = tp->IndisponibilitesDeLaSession(ANumeroSessionConseil);
        if (participants.empty()) return;
        ComPtr<IServiceIndisponibiliteParticipantConseil> service =
            Fournisseur<IServiceIndisponibiliteParticipantConseil>();
        for (uint32_t n : participants) {
            TypeIndisponibiliteParticipantConseil r;
            if (!tp->TryLireArticle(n, r)) continue;
            if (r.PlaceDebut >= s.PlacesDansSession)
                service->Supprimer(n);
            else if (r.PlaceFin >= s.PlacesDansSession)
                service->EnleverAuParticipantConseil(ANumeroSessionConseil, r.GenreParticipant, r.NumeroParticipant,
                                                     s.PlacesDansSession, r.PlaceFin);
        }
    });
}

ComPtr<IResultat> TServiceSessionConseil::TraiterTableauSurChangementAnneeScolaire(
    std::span<const uint32_t> ATableauSessionConseil, bool AConserverLesConseils,
    bool ADepositionnerLesConseils, const TDateTime& AAnciennePremiereDate,
    TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(
            Base()->XiSessionConseil(), false, ATableauSessionConseil, AOption, CT_ToutesExceptions,
            [&](uint32_t n) {
                TraiterSurChangementAnneeScolaire(n, AConserverLesConseils, ADepositionnerLesConseils,
                                                  AAnciennePremiereDate);
            },
            false);
    });
    return r;
}

void TServiceSessionConseil::TraiterSurModification(uint32_t ANumeroSessionConseil,
                                                    const TypeSessionConseil& ASessionConseil,
                                                    int32_t APlaceDebut, int32_t APlaceFin) {
    if (APlaceDebut < 0 || APlaceFin < 0) LeverContexteIncorrect();
    EnTransaction([&] {
        TraiterSurModificationPlageDates(ANumeroSessionConseil, ASessionConseil.DateDebut,
                                         ASessionConseil.DateFin, false);
        TraiterSurModificationPlageHoraire(ANumeroSessionConseil, uint32_t(APlaceDebut), uint32_t(APlaceFin),
                                           ASessionConseil.PlacesParSequence);
        TypeSessionConseil s = ASessionConseil;
        ModifierSurModele(ANumeroSessionConseil, s);
    });
}

void TServiceSessionConseil::Dupliquer(uint32_t ANumeroSessionConseil, const String& ANouveauLibelle,
                                       const TDateTime& ANouvelleDate, bool ASupprimerIndispos,
                                       bool ADepositionnerConseils, uint32_t& ANoSessionCree) {
    ANoSessionCree = 0;
    TBaseXiBrv* b = Base();
    b->XiSessionConseil()->VerifierArticle(ANumeroSessionConseil, false);
    TypeSessionConseil s;
    b->XiSessionConseil()->LireArticle(ANumeroSessionConseil, s);
    // A session of no working day has no last day to copy onto.
    if (s.JoursDansSession == 0) throw EArgumentInvalide(u"Session de conseils sans jour ouvré");
    uint32_t copie = 0;
    EnTransaction([&] {
        const bool garder = !ASupprimerIndispos && DayOfWeek(ANouvelleDate) == DayOfWeek(s.DateDebut);
        TypeSessionConseil c = s;
        c.Libelle = ANouveauLibelle;
        c.DateDebut = ANouvelleDate;
        c.DateFin = b->ParametresGrille()->AjouterJoursOuvres(int32_t(s.JoursDansSession) - 1, ANouvelleDate);
        CreerSurModele(c, copie);
        TXiCoursGenantSession* genants = b->XiCoursGenantSession();
        const std::vector<uint32_t> liens = genants->LiensDeLaSession(ANumeroSessionConseil);
        if (!liens.empty()) {
            ComPtr<IServiceCoursGenantSession> service =
                Fournisseur<IServiceCoursGenantSession>();
            for (uint32_t l : liens) {
                TypeCoursGenantSession g;
                genants->LireArticle(l, g);
                uint32_t cree = 0;
                service->Creer(copie, g.NumeroCours, g.Priorite, cree);
            }
        }
        const std::vector<uint32_t> horaires =
            b->XiHoraireSession()->HorairesDeLaSession(ANumeroSessionConseil);
        if (!horaires.empty()) {
            ComPtr<IServiceHoraireSession> service = Fournisseur<IServiceHoraireSession>();
            for (uint32_t h : horaires) {
                TypeHoraireSession x;
                b->XiHoraireSession()->LireArticle(h, x);
                x.NumeroSession = copie;
                uint32_t cree = 0;
                service->CreerSurModele(x, cree);
            }
        }
        const std::vector<uint32_t> participants =
            garder ? b->XiIndisponibiliteParticipantConseil()->IndisponibilitesDeLaSession(ANumeroSessionConseil)
                   : std::vector<uint32_t>{};
        if (!participants.empty()) {
            ComPtr<IServiceIndisponibiliteParticipantConseil> service =
                Fournisseur<IServiceIndisponibiliteParticipantConseil>();
            for (uint32_t n : participants) {
                TypeIndisponibiliteParticipantConseil r;
                b->XiIndisponibiliteParticipantConseil()->LireArticle(n, r);
                uint32_t cree = 0;
                service->Creer(copie, r.PlaceDebut, r.PlaceFin, r.GenreParticipant, r.NumeroParticipant, cree);
            }
        }
        const std::vector<uint32_t> conseils =
            b->XiConseilDeClasse()->ConseilsDeLaSession(ANumeroSessionConseil);
        if (!conseils.empty()) {
            ComPtr<IServiceConseilDeClasse> service = Fournisseur<IServiceConseilDeClasse>();
            for (uint32_t n : conseils) {
                uint32_t cree = 0;
                service->DupliquerDansSession(n, copie, ADepositionnerConseils, garder, cree);
            }
        }
    });
    ANoSessionCree = copie;
}

void TServiceSessionConseil::Supprimer(uint32_t ANumeroSessionConseil) {
    TBaseXiBrv* b = Base();
    b->XiSessionConseil()->VerifierArticle(ANumeroSessionConseil, false);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceConseilDeClasse>(
            *this, b->XiConseilDeClasse()->ConseilsDeLaSession(ANumeroSessionConseil));
        SupprimerParLeurService<IServiceCoursGenantSession>(
            *this, b->XiCoursGenantSession()->LiensDeLaSession(ANumeroSessionConseil));
        SupprimerParLeurService<IServiceHoraireSession>(
            *this, b->XiHoraireSession()->HorairesDeLaSession(ANumeroSessionConseil));
        SupprimerParLeurService<IServiceIndisponibiliteParticipantConseil>(
            *this, b->XiIndisponibiliteParticipantConseil()->IndisponibilitesDeLaSession(ANumeroSessionConseil));
        b->XiSessionConseil()->Supprimer(ANumeroSessionConseil);
    });
}

void TServiceSessionConseil::ModifierProfsObligatoiresSurAjoutConseil(
    uint32_t ANumeroSessionConseil, bool AProfsObligatoiresSurAjoutConseil) {
    TXiSessionConseil* t = Base()->XiSessionConseil();
    VerifierModificationAutorisee(t, ANumeroSessionConseil);
    ModifierLigneLue<TypeSessionConseil>(t, ANumeroSessionConseil, [&](TypeSessionConseil& s) {
        s.ProfsObligatoiresSurAjoutConseil = AProfsObligatoiresSurAjoutConseil;
    });
}
