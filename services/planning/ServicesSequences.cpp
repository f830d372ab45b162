#include "services/planning/ServicesSequences.h"

#include "data/settings/ParametresBrv_Libelle.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Exceptions.h"
#include "queries/schema/BaseXiBrv.h"

TLX_CLASS_IMPL(TServiceSequence)
TLX_CLASS_IMPL(TServiceSequenceAbsence)
TLX_CLASS_IMPL(TServiceSequenceGrille)

TDateTime HeureDeChaineSequence(const String& AChaine) {
    String texte = AChaine;
    NormaliserTexteHeure(texte);
    // The third character separates the hours from the minutes: a shorter text is read as it
    // stands, and is no time of day.
    if (texte.size() >= 3) {
        texte[2] = u':';
        texte += u":00";
    }
    return StrToTime(texte);
}

// Grid sequences -----------------------------------------------------------------------------

void TServiceSequence::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiSequence();
    EnregistrerService(IServiceSequence::Declaration(), 10,
                       {{u"CreerSurModele", u"ASequence", t, true},
                        {u"CreerSurModele", u"ANumeroCree", t},
                        {u"Creer", u"ANumeroCree", t},
                        {u"Modifier", u"ANumeroSequence", t},
                        {u"Modifier", u"ASequence", t, true},
                        {u"Supprimer", u"ANumeroSequence", t}});
}

void TServiceSequence::CreerSurModele(TypeSequencePlaces& ASequence, uint32_t& ANumeroCree) {
    EnTransaction([&] { ANumeroCree = Base()->XiSequence()->CreerArticle(ASequence); });
}

void TServiceSequence::Creer(const String& ACode, uint32_t APlaceDebut, uint32_t ADuree, uint32_t& ANumeroCree) {
    TypeSequencePlaces s{};
    Base()->XiSequence()->RemplirArticleDefaut(s);
    s.CodeSequence = ACode;
    s.PlaceDebut = APlaceDebut;
    s.DureeSequence = ADuree;
    CreerSurModele(s, ANumeroCree);
}

void TServiceSequence::Modifier(uint32_t ANumeroSequence, TypeSequencePlaces& ASequence) {
    TXiSequence* t = Base()->XiSequence();
    TypeSequencePlaces actuelle{};
    if (!t->TryLireArticle(ANumeroSequence, actuelle)) LeverArticleInexistant(t);
    ASequence.Ident = actuelle.Ident;
    EnTransaction([&] { t->ModifierArticle(ANumeroSequence, ASequence); });
}

void TServiceSequence::Supprimer(uint32_t ANumeroSequence) {
    Base()->XiSequence()->VerifierArticle(ANumeroSequence, false);
    EnTransaction([&] { Base()->XiSequence()->Supprimer(ANumeroSequence); });
}

// Absence sequences --------------------------------------------------------------------------

void TServiceSequenceAbsence::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiSequenceAbsence();
    EnregistrerService(IServiceSequenceAbsence::Declaration(), 10,
                       {{u"CreerSurModele", u"ASequenceAbsence", t, true},
                        {u"CreerSurModele", u"ANumeroCree", t},
                        {u"Creer", u"ANumeroCree", t},
                        {u"Supprimer", u"ANumeroSequenceAbsence", t},
                        {u"SupprimerTableau", u"ATableauSequencesAbsence.Elements", t}});
}

void TServiceSequenceAbsence::CreerSurModele(TypeSequenceAbsence& ASequenceAbsence, uint32_t& ANumeroCree) {
    EnTransaction([&] { ANumeroCree = Base()->XiSequenceAbsence()->CreerArticle(ASequenceAbsence); });
}

void TServiceSequenceAbsence::Creer(const String& ACodeSeq, const String& AChaineHeureD, const String& AChaineHeureF,
                                    TypeGenreSequence AGenre, uint32_t& ANumeroCree) {
    TypeSequenceAbsence s{};
    Base()->XiSequenceAbsence()->RemplirArticleDefaut(s);
    s.CodeSequence = ACodeSeq;
    s.ChaineHeureDebut = AChaineHeureD;
    s.ChaineHeureFin = AChaineHeureF;
    s.GenreSequence = AGenre;
    s.HeureDebutSequence = HeureDeChaineSequence(AChaineHeureD);
    s.HeureFinSequence = HeureDeChaineSequence(AChaineHeureF);
    CreerSurModele(s, ANumeroCree);
}

void TServiceSequenceAbsence::Supprimer(uint32_t ANumeroSequenceAbsence) {
    Base()->XiSequenceAbsence()->VerifierArticle(ANumeroSequenceAbsence, false);
    EnTransaction([&] { Base()->XiSequenceAbsence()->Supprimer(ANumeroSequenceAbsence); });
}

ComPtr<IResultat> TServiceSequenceAbsence::SupprimerTableau(std::span<const uint32_t> ATableauSequencesAbsence,
                                                            TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiSequenceAbsence(), true, ATableauSequencesAbsence, AOption,
                           CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
}

ComPtr<IResultat> TServiceSequenceAbsence::SupprimerToutes(TypeOptionOperationTableau AOption) {
    std::vector<uint32_t> numeros;
    Base()->XiSequenceAbsence()->TousLesNumeros(numeros);
    return SupprimerTableau(numeros, AOption);
}

// Sequence displays --------------------------------------------------------------------------

void TServiceSequenceGrille::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiSequenceGrille();
    EnregistrerService(IServiceSequenceGrille::Declaration(), 10,
                       {{u"CreerSurModele", u"ASequenceGrille", t, true},
                        {u"CreerSurModele", u"ANumeroCree", t},
                        {u"Creer", u"ANumeroCree", t},
                        {u"Supprimer", u"ANumeroSequenceGrille", t},
                        {u"SupprimerTableau", u"ATableauSequenceGrille.Elements", t}});
}

void TServiceSequenceGrille::CreerSurModele(TypeSequenceGrille& ASequenceGrille, uint32_t& ANumeroCree) {
    EnTransaction([&] { ANumeroCree = Base()->XiSequenceGrille()->CreerArticle(ASequenceGrille); });
}

void TServiceSequenceGrille::Creer(const String& ANom, bool AAffEcran, bool AAffImpression, uint32_t& ANumeroCree) {
    TypeSequenceGrille s{};
    Base()->XiSequenceGrille()->RemplirArticleDefaut(s);
    s.Nom = ANom;
    s.AffichageSequence[PourEcran] = AAffEcran;
    s.AffichageSequence[PourImpression] = AAffImpression;
    CreerSurModele(s, ANumeroCree);
}

void TServiceSequenceGrille::Supprimer(uint32_t ANumeroSequenceGrille) {
    Base()->XiSequenceGrille()->VerifierArticle(ANumeroSequenceGrille, false);
    EnTransaction([&] { Base()->XiSequenceGrille()->Supprimer(ANumeroSequenceGrille); });
}

ComPtr<IResultat> TServiceSequenceGrille::SupprimerTableau(std::span<const uint32_t> ATableauSequenceGrille,
                                                           TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiSequenceGrille(), true, ATableauSequenceGrille, AOption,
                           CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
}
