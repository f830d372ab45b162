#include "merge/CustomFusionBasesTlx.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/valuetypes/OutilDuree.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "foundation/calendar/MethodesCalendrier.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/calendar/UtilitaireAnneeScolaire.h"

#include <algorithm>
#include <cmath>

TLX_CLASS_IMPL(TCustomFusionBasesTlx)

namespace custom_fusion_bases_tlx {

// The rounding options of the duration tool.
constexpr uint8_t cParDefaut = 1;
constexpr uint8_t cParExces = 2;

// N places of one length as places of another, with the rounding asked for.
int32_t PlacesDansUnite(int32_t ANombre, TypeDuree AUniteSrc, uint8_t AArrondi, TypeDuree AUniteDest) {
    return fusion_tlx::OutilDuree().NombreDUnites(ANombre, AUniteSrc, AArrondi, AUniteDest);
}

TDateTime Jour(TDateTime ADate) {
    return TDateTime(std::floor(double(ADate)));
}

} // namespace custom_fusion_bases_tlx

TCustomFusionBasesTlx::TCustomFusionBasesTlx(TNetBase* ANetBaseSrc, TNetBase* ANetBaseDest)
    : TFusionBases(ANetBaseSrc, ANetBaseDest), FRapportPourConversionDuree(1.0) {}

TypeParametreTlxFusion* TCustomFusionBasesTlx::ParametreTlxFusion() const {
    return ParametresFusion() ? static_cast<TypeParametreTlxFusion*>(ParametresFusion()->Parametres())
                              : nullptr;
}

TBaseXiBrv* TCustomFusionBasesTlx::BaseBrvSrc() const {
    return fusion_tlx::BaseSrc(this);
}

TBaseXiBrv* TCustomFusionBasesTlx::BaseBrvDest() const {
    return fusion_tlx::BaseDest(this);
}

TBaseXiBrv* fusion_tlx::BaseSrc(const TFusionBases* AFusion) {
    return static_cast<TBaseXiBrv*>(AFusion->BaseXiSrc());
}

TBaseXiBrv* fusion_tlx::BaseDest(const TFusionBases* AFusion) {
    return static_cast<TBaseXiBrv*>(AFusion->BaseXiDest());
}

IOutilDuree& fusion_tlx::OutilDuree() {
    TOutilDuree::Installer();
    // The extension dictionary holds the tool for the process's life.
    return *ExtensionDe<IOutilDuree>().get();
}

const TParametresGrille& TCustomFusionBasesTlx::GrilleSrc() const {
    return *BaseBrvSrc()->ParametresGrille();
}

const TParametresGrille& TCustomFusionBasesTlx::GrilleDest() const {
    return *BaseBrvDest()->ParametresGrille();
}

int32_t TCustomFusionBasesTlx::NbSequencesDebut() const {
    const TypeParametreTlxFusion* p = ParametreTlxFusion();
    return p ? p->NbSequencesDebut : 0;
}

uint32_t TCustomFusionBasesTlx::JourSourceDuRang(uint32_t ARang) const {
    const TParametresGrille& g = GrilleSrc();
    return ARang >= g.JoursParSemaine() ? g.JoursParSemaine() : g.JourGrilleDuRangOuvre(ARang);
}

uint32_t TCustomFusionBasesTlx::JourDestinationCorrespondant(uint32_t AJourSrc) const {
    const int64_t j = int64_t(AJourSrc) + 7 - int64_t(GrilleDest().PremierJourSemaine()) +
                      int64_t(GrilleSrc().PremierJourSemaine());
    return uint32_t(((j % 7) + 7) % 7);
}

bool TCustomFusionBasesTlx::EstJourOuvreDest(uint32_t AJour) const {
    return AJour < 7 && GrilleDest().JoursOuvres()[AJour];
}

int32_t TCustomFusionBasesTlx::DureeCorrespondante(uint32_t ADuree) const {
    const TypeDuree t = GrilleSrc().DureePlace() * double(ADuree) * FRapportPourConversionDuree;
    return Div(t, GrilleDest().DureePlace());
}

uint32_t TCustomFusionBasesTlx::PlaceCorrespondante(uint32_t APlace, int32_t ANbSequencesDebut) const {
    const TParametresGrille& s = GrilleSrc();
    const TParametresGrille& d = GrilleDest();
    if (s.PlacesParJour() == 0) return d.PlacesParSemaine();
    const uint32_t j = JourSourceDuRang(APlace / s.PlacesParJour());
    const TypeDuree t = s.DureePlace() * double(APlace % s.PlacesParJour()) * FRapportPourConversionDuree;
    const uint32_t jd = JourDestinationCorrespondant(j);
    const int64_t p = int64_t(Div(t, d.DureePlace())) + int64_t(d.PlacesParSequence()) * ANbSequencesDebut;
    if (EstJourOuvreDest(jd) && p >= 0 && p < int64_t(d.PlacesParJour()))
        return uint32_t(p) + d.NombreJoursOuvresParmi(jd) * d.PlacesParJour();
    return d.PlacesParSemaine();
}

bool TCustomFusionBasesTlx::ConvertirDomaineSurFusion(TypeDomaine& ADomaine) const {
    const TypeParametreTlxFusion* p = ParametreTlxFusion();
    if (!p || !p->ContextesFusion.Contains(cfAvecDatesIncompatibles)) return true;
    const TParametresAnnee& src = *BaseBrvSrc()->ParametresAnnee();
    const TParametresAnnee& dest = *BaseBrvDest()->ParametresAnnee();
    const auto semaine = [&](TDateTime ADate) {
        return TMethodesCalendrier::NumeroSemaine(ADate, src.DateDebutPremiereSemaine(), false);
    };
    const int32_t decalage = semaine(dest.PremiereDate()) - 1;
    const TUtilitaireAnneeScolaire utilitaire(true, semaine(src.DerniereDate()), decalage,
                                              semaine(dest.DerniereDate()));
    return utilitaire.DecalerDomaineSiPossible(ADomaine, false, false);
}

bool TCustomFusionBasesTlx::ConvertirPlacesIndisponibilite(uint32_t& APlaceDebut, uint32_t& APlaceFin,
                                                           bool& AChevalSur2Semaines) const {
    if (APlaceDebut > APlaceFin) return false;
    AChevalSur2Semaines = false;
    const TParametresGrille& s = GrilleSrc();
    const TParametresGrille& d = GrilleDest();
    const int64_t ppjS = s.PlacesParJour();
    const int64_t ppjD = d.PlacesParJour();
    if (ppjS == 0 || ppjD == 0) return false;
    const int64_t placesSemaine = d.PlacesParSemaine();
    const int64_t premierJourDest = d.PremierJourSemaine();
    const int64_t decalageSequences = int64_t(NbSequencesDebut()) * int64_t(d.PlacesParSequence());
    const bool conversion = ParametresFusion() && ParametresFusion()->ModeEnCours() == MF_Conversion;

    const int64_t jDeb = JourSourceDuRang(uint32_t(APlaceDebut / ppjS));
    const int64_t jFin = JourSourceDuRang(uint32_t(APlaceFin / ppjS));
    int64_t n = jFin - jDeb; // days the range may still be moved over

    // The start: on the first worked day from its own, wrapping once to the start of the week.
    bool cheval = conversion && jDeb + 2 < premierJourDest;
    uint32_t dDeb = JourDestinationCorrespondant(uint32_t(jDeb));
    int64_t debut = APlaceDebut;
    if (!EstJourOuvreDest(dDeb)) debut = 0;
    bool retourne = false;
    while (!EstJourOuvreDest(dDeb)) {
        if (dDeb < 6 && n > 0) {
            ++dDeb;
            --n;
        } else if (conversion && !retourne && n > 0) {
            dDeb = 0;
            --n;
            cheval = false;
            retourne = true;
        } else
            return false;
    }
    const int64_t r = debut % ppjS;
    int64_t pDeb = r == 0 ? 0 : std::max<int64_t>(DureeCorrespondante(uint32_t(r)) + decalageSequences, 0);
    pDeb = std::min(pDeb, ppjD);
    const int64_t rangDeb = d.NombreJoursOuvresParmi(dDeb);
    debut = pDeb + rangDeb * ppjD;
    APlaceDebut = uint32_t(debut);
    if (debut >= placesSemaine) return false;

    AChevalSur2Semaines = cheval && jFin + 2 >= premierJourDest;

    // The end: on the last worked day up to its own.
    uint32_t dFin = JourDestinationCorrespondant(uint32_t(jFin));
    int64_t fin = APlaceFin;
    if (!EstJourOuvreDest(dFin)) fin = ppjD - 1;
    while (!EstJourOuvreDest(dFin)) {
        if (dFin == 0 || n == 0) return false;
        --dFin;
        --n;
    }
    int64_t rangFin = d.NombreJoursOuvresParmi(dFin);
    int64_t pFin = (fin + 1) % ppjS == 0
                       ? ppjD - 1
                       : int64_t(DureeCorrespondante(uint32_t(fin % ppjS + 1))) + decalageSequences - 1;
    if (pFin < 0) {
        // The end falls before the destination day starts: the end of the worked day before.
        if (rangFin == 0 || rangFin == rangDeb) return false;
        --rangFin;
        pFin = ppjD - 1;
    }
    pFin = std::min(pFin, ppjD - 1);
    fin = pFin + rangFin * ppjD;
    if (debut < placesSemaine) fin = std::min(fin, placesSemaine - 1);
    APlaceFin = uint32_t(fin);
    return fin >= debut || AChevalSur2Semaines;
}

void TCustomFusionBasesTlx::TtFusionDisponibilite(uint32_t ANumeroArticleDest,
                                                  TypeGenreArticleDispo AGenreArticleDest,
                                                  const TypeDisponibilite& AModeleSrc) {
    TypeDisponibilite dispo = AModeleSrc;
    const TypeParametreTlxFusion* p = ParametreTlxFusion();
    if (p && (p->ContextesFusion.Contains(cfAvecDatesIncompatibles) ||
              p->ContextesFusion.Contains(cfDansPeriode))) {
        const TypeDomainesFrequences& src = BaseBrvSrc()->ParametresAnnee()->DomainesFrequences();
        const TypeDomainesFrequences& dest = BaseBrvDest()->ParametresAnnee()->DomainesFrequences();
        for (TypeFrequencePlace f : {H, QZ1, QZ2})
            if (dispo.DomaineDisponibilite == src[f]) {
                dispo.DomaineDisponibilite = dest[f];
                break;
            }
        dispo.DomaineDisponibilite = dispo.DomaineDisponibilite * p->DomaineFusion;
    }
    bool cheval = false;
    if (!ConvertirPlacesIndisponibilite(dispo.PlaceDebut, dispo.PlaceFin, cheval)) return;
    try {
        ComPtr<IServiceDisponibilite> service;
        GetServiceDisponibilite(BaseXiDest()->ListeServices(), service);
        if (cheval) {
            service->AjouterArticleNumero(AGenreArticleDest, ANumeroArticleDest, dispo.GenreDisponibilite, 0,
                                          dispo.PlaceFin, dispo.DomaineDisponibilite);
            service->AjouterArticleNumero(AGenreArticleDest, ANumeroArticleDest, dispo.GenreDisponibilite,
                                          dispo.PlaceDebut, GrilleDest().PlacesParSemaine() - 1,
                                          dispo.DomaineDisponibilite);
        } else
            service->AjouterArticleNumero(AGenreArticleDest, ANumeroArticleDest, dispo.GenreDisponibilite,
                                          dispo.PlaceDebut, dispo.PlaceFin, dispo.DomaineDisponibilite);
    } catch (const Exception& e) {
        // An availability the destination refuses is not merged; the merge goes on, its errors
        // naming it.
        SignalerDisponibiliteRefusee(e.Message());
    } catch (...) {
        SignalerDisponibiliteRefusee(fusion_messages::RS_EchecCreation);
    }
}

void TCustomFusionBasesTlx::SignalerDisponibiliteRefusee(const String& ARaison) {
    if (!ParametresFusion()) return;
    ComPtr<IErreur> refus(new TErreurFusionArticle(
        Format(fusion_messages::RS_ArticleRefuse, String(custom_fusion_bases_tlx::RS_Disponibilite), ARaison), 0,
        ClassOf<TXiDisponibilite>()));
    ParametresFusion()->AddErreur(refus.get());
}

int32_t TCustomFusionBasesTlx::JoursOuvresCorrespondants(TBaseXiBrv* ASrc, TBaseXiBrv* ADest,
                                                         TDateTime ADateDebut, TDateTime ADate) {
    using custom_fusion_bases_tlx::Jour;
    const TParametresGrille& s = *ASrc->ParametresGrille();
    const TParametresGrille& d = *ADest->ParametresGrille();
    const TParametresAnnee& annee = *ADest->ParametresAnnee();
    TDateTime e = Jour(
        std::clamp(double(ADate), double(Jour(annee.PremiereDate())), double(Jour(annee.DerniereDate()))));
    for (int32_t i = 0; i < 7 && !d.EstJourOuvre(e); ++i) e += 1;
    const TDateTime g = Jour(std::max(double(ADateDebut), double(annee.PremiereDate())));
    int32_t h = s.NombreJoursOuvresEntre(g, e);
    for (TDateTime x = g; x <= e; x += 1) {
        const bool ouvreSrc = s.EstJourOuvre(x);
        const bool ouvreDest = d.EstJourOuvre(x);
        if (ouvreSrc && !ouvreDest) --h;
        if (ouvreDest && !ouvreSrc) ++h;
    }
    return h;
}

bool TCustomFusionBasesTlx::PlageCorrespondanteDansSessionConseil(
    uint32_t ADureeParJourSrc, uint32_t APlaceParSequenceSrc, uint32_t ADureeParJourDest,
    uint32_t APlaceParSequenceDest, TDateTime ADateDebutSession, uint32_t& APlaceDebut,
    uint32_t& APlaceFin) const {
    using custom_fusion_bases_tlx::cParDefaut;
    using custom_fusion_bases_tlx::cParExces;
    using custom_fusion_bases_tlx::PlacesDansUnite;
    if (ADureeParJourSrc == 0 || APlaceParSequenceSrc == 0 || APlaceParSequenceDest == 0) return false;
    const TParametresGrille& s = GrilleSrc();
    const TParametresGrille& d = GrilleDest();
    const TDateTime premiereDate = BaseBrvDest()->ParametresAnnee()->PremiereDate();
    const TypeDuree uS = s.DureeSequence() / double(APlaceParSequenceSrc);
    const TypeDuree uD = d.DureeSequence() / double(APlaceParSequenceDest);

    TDateTime jour = s.AjouterJoursOuvres(int32_t(APlaceDebut / ADureeParJourSrc), ADateDebutSession);
    int32_t r = int32_t(APlaceDebut % ADureeParJourSrc);
    if (!d.EstJourOuvre(jour) || jour < premiereDate) r = 0;
    int64_t n = JoursOuvresCorrespondants(BaseBrvSrc(), BaseBrvDest(), ADateDebutSession, jour);
    if (n <= 0)
        APlaceDebut = cPlaceSessionHorsGrille;
    else
        APlaceDebut = uint32_t(PlacesDansUnite(r, uS, cParExces, uD) + int64_t(ADureeParJourDest) * (n - 1));

    jour = s.AjouterJoursOuvres(int32_t(APlaceFin / ADureeParJourSrc), ADateDebutSession);
    r = int32_t(APlaceFin % ADureeParJourSrc);
    if (!d.EstJourOuvre(jour)) r = -1;
    n = JoursOuvresCorrespondants(BaseBrvSrc(), BaseBrvDest(), ADateDebutSession, jour);
    const int64_t fin = n > 1 || (n == 1 && r >= 0) ? PlacesDansUnite(r + 1, uS, cParDefaut, uD) +
                                                          int64_t(ADureeParJourDest) * (n - 1) - 1
                                                    : -1;
    // An end before the first destination place (a place of the destination longer than the
    // source's) has no destination place either.
    if (fin < 0)
        APlaceDebut = cPlaceSessionHorsGrille;
    else
        APlaceFin = uint32_t(fin);
    return APlaceFin >= APlaceDebut && APlaceDebut != cPlaceSessionHorsGrille &&
           APlaceFin != cPlaceSessionHorsGrille;
}

uint32_t TCustomFusionBasesTlx::PlaceCorrespondanteDansSessionConseil(
    uint32_t ADureeParJourSrc, uint32_t APlaceParSequenceSrc, uint32_t APlace, TDateTime ADateDebutSession,
    uint32_t APlaceParSequenceDest, uint32_t ADureeParJourDest) const {
    using custom_fusion_bases_tlx::cParExces;
    using custom_fusion_bases_tlx::Jour;
    using custom_fusion_bases_tlx::PlacesDansUnite;
    if (ADureeParJourSrc == 0 || APlaceParSequenceSrc == 0 || APlaceParSequenceDest == 0)
        return cPlaceSessionHorsGrille;
    const TParametresGrille& s = GrilleSrc();
    const TParametresGrille& d = GrilleDest();
    const TParametresAnnee& annee = *BaseBrvDest()->ParametresAnnee();
    const TDateTime jour = s.AjouterJoursOuvres(int32_t(APlace / ADureeParJourSrc), ADateDebutSession);
    if (!d.EstJourOuvre(jour) || Jour(jour) < Jour(annee.PremiereDate()) ||
        Jour(jour) > Jour(annee.DerniereDate()))
        return cPlaceSessionHorsGrille;
    // The session's days before the destination year are left out; a day of the session is a
    // worked day of the source, so those are the days counted.
    int64_t place = APlace;
    if (Jour(ADateDebutSession) < Jour(annee.PremiereDate()))
        place -= int64_t(s.NombreJoursOuvresEntre(Jour(ADateDebutSession), Jour(annee.PremiereDate()) - 1)) *
                 ADureeParJourSrc;
    const TypeDuree uS = s.DureeSequence() / double(APlaceParSequenceSrc);
    const TypeDuree uD = d.DureeSequence() / double(APlaceParSequenceDest);
    int64_t resultat = PlacesDansUnite(int32_t(place), uS, cParExces, uD);
    for (TDateTime x = Jour(std::max(double(ADateDebutSession), double(annee.PremiereDate())));
         x < Jour(jour); x += 1) {
        const bool ouvreSrc = s.EstJourOuvre(x);
        const bool ouvreDest = d.EstJourOuvre(x);
        if (ouvreSrc && !ouvreDest) resultat -= ADureeParJourDest;
        if (ouvreDest && !ouvreSrc) resultat += ADureeParJourDest;
    }
    return resultat < 0 ? cPlaceSessionHorsGrille : uint32_t(resultat);
}
