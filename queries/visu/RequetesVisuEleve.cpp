#include "queries/visu/RequetesVisuEleve.h"

#include "foundation/rtl/DateTime.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"

TLX_CLASS_IMPL(TRequetesVisuEleve)
TLX_CLASS_IMPL(TRequetesVisuRelationEleveResponsable)

namespace {

bool LireEleve(const TXiEleve* AEleves, uint32_t ANumero, TypeEleve& AEleve) {
    return ANumero != 0 && AEleves->TryLireArticle(ANumero, AEleve);
}

} // namespace

bool TRequetesVisuEleve::LireIndividu(uint32_t ANumero, TypeIndividuVisu& AIndividu) const {
    TypeEleve e{};
    if (!LireEleve(FRecus.Eleves, ANumero, e)) return false;
    AIndividu = {e.Nom, e.Prenom, e.NumeroCivilite, e.NumeroCoordonnees, e.Prenom2, e.Prenom3};
    return true;
}

String TRequetesVisuEleve::DateNaissanceEleve(uint32_t ANumero) const {
    TypeEleve e{};
    if (!LireEleve(FRecus.Eleves, ANumero, e) || e.InfoNaissance.Date == 0) return String();
    return DateToStr(e.InfoNaissance.Date);
}

String TRequetesVisuEleve::NumeroNationalEleve(uint32_t ANumero) const {
    TypeEleve e{};
    return LireEleve(FRecus.Eleves, ANumero, e) ? e.NumeroNational : String();
}

String TRequetesVisuEleve::NomMatiereEleve(uint32_t ANumero, TypeGenreAnnee AGenreAnnee,
                                           uint32_t AOrdre) const {
    TypeRelationMatiereEleve cle{};
    cle.GenreAnnee = AGenreAnnee;
    cle.NumeroEleve = ANumero;
    cle.Ordre = AOrdre;
    const std::vector<uint32_t> liens =
        FRecus.RelationsMatiereEleve->IndexAnneeEleveOrdre->NumerosCorrespondants(cle);
    TypeRelationMatiereEleve lien{};
    TypeMatiere matiere{};
    if (liens.empty() || !FRecus.RelationsMatiereEleve->TryLireArticle(liens.front(), lien) ||
        lien.NumeroMatiere == 0 || !FRecus.Matieres->TryLireArticle(lien.NumeroMatiere, matiere))
        return String();
    return matiere.Libelle;
}
