#include "tables/schoollife/TableBrv_ObservationProfesseurEleve.h"

#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_Punition.h"

#include <cmath>

TLX_CLASS_IMPL(TXiObservationProfesseurEleve_Base)
TLX_CLASS_IMPL(TXiObservationProfesseurEleve)

TXiObservationProfesseurEleve_Base::TXiObservationProfesseurEleve_Base(TXiEleve* AEleves,
                                                                       TXiObservation* AObservations,
                                                                       TXiPersonnel* APersonnels,
                                                                       TXiProfesseur* AProfesseurs,
                                                                       TXiPunition* APunitions)
    : FEleves(AEleves), FObservations(AObservations), FPersonnels(APersonnels), FProfesseurs(AProfesseurs),
      FPunitions(APunitions) {
    IndexDateEleve = DeclarerIndex(false, {u"DTObservation", u"NumeroEleve"});
    IndexEleve = DeclarerIndex(false, {u"NumeroEleve"});
    IndexObservation = DeclarerIndex(false, {u"NumeroObservation"});
    IndexIndividu = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
    IndexPunition = DeclarerIndex(false, {u"NumeroPunition"});
}

void TXiObservationProfesseurEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FObservations) DeclarerReferencement(u"NumeroObservation", FObservations, false);
    if (FPunitions) DeclarerReferencement(u"NumeroPunition", FPunitions, true);
    DeclarerReferencementParGenre<TypeGenreIndividu>(u"NumeroIndividu", u"GenreIndividu", true);
}

std::vector<uint32_t> TXiObservationProfesseurEleve::ObservationsDIndividu(uint32_t ANumeroIndividu,
                                                                           TypeGenreIndividu AGenre) {
    TypeObservationProfesseurEleve cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = ANumeroIndividu;
    return IndexIndividu->NumerosCorrespondants(cle, 2);
}

TypeEnsembleCardinal TXiObservationProfesseurEleve::ObservationsDEleveEntre(uint32_t ANumeroEleve,
                                                                            TDateTime ADebut,
                                                                            TDateTime AFin) {
    TypeEnsembleCardinal resultat;
    TypeObservationProfesseurEleve cle{};
    cle.DTObservation = ADebut;
    cle.NumeroEleve = ANumeroEleve;
    for (auto p = IndexDateEleve->ParcoursDepuisCle(cle, 2); p.Suivant();) {
        const TypeObservationProfesseurEleve& o = p.Article();
        const double jour = std::trunc(double(o.DTObservation));
        if (jour < double(ADebut) || jour > double(AFin)) break;
        if (o.NumeroEleve == ANumeroEleve) resultat.Add(p.Numero());
    }
    return resultat;
}

TypeEnsembleCardinal TXiObservationProfesseurEleve::ObservationsDEleveDeGenreEntre(
    uint32_t ANumeroEleve, TypeGenreObservationVS AGenre, TDateTime ADebut, TDateTime AFin) {
    TypeEnsembleCardinal resultat;
    for (uint32_t n : ObservationsDEleveEntre(ANumeroEleve, ADebut, AFin)) {
        TArticle<TypeObservation>* type;
        if (FObservations &&
            FObservations->TryGetArticle(GetArticleExistant(n)->Contenu().NumeroObservation, type) &&
            type->Contenu().GenreObservation == AGenre)
            resultat.Add(n);
    }
    return resultat;
}

uint32_t TXiObservationProfesseurEleve::DefautDeCarnetDEleveLeJour(uint32_t ANumeroEleve, TDateTime ADate) {
    const TDateTime jour = std::trunc(double(ADate));
    const TypeEnsembleCardinal defauts =
        ObservationsDEleveDeGenreEntre(ANumeroEleve, OVS_DefautCarnet, jour, jour);
    for (uint32_t n : defauts) return n; // ascending: the first is the smallest
    return 0;
}
