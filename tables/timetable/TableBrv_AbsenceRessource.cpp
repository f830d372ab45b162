#include "tables/timetable/TableBrv_AbsenceRessource.h"

#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"

TLX_CLASS_IMPL(TXiAbsenceRessource_Base)
TLX_CLASS_IMPL(TXiAbsenceRessource)

TXiAbsenceRessource_Base::TXiAbsenceRessource_Base(TXiClasse* AClasses, TXiMotifAbsenceRessource* AMotifs,
                                                   TXiPartieDeClasse* AParties, TXiProfesseur* AProfesseurs)
    : FClasses(AClasses), FMotifs(AMotifs), FParties(AParties), FProfesseurs(AProfesseurs) {
    IndexRessourceMotifDebut =
        DeclarerIndex(true, {u"GenreRessource", u"NumeroRessource", u"NumeroMotif", u"PlaceDebut"});
    IndexRessourceDebut = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource", u"PlaceDebut", u"NumeroMotif"});
    IndexRessourceFin = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource", u"PlaceFin"});
    IndexGenreDebut = DeclarerIndex(false, {u"GenreRessource", u"PlaceDebut"});
    IndexGenreFin = DeclarerIndex(false, {u"GenreRessource", u"PlaceFin"});
    IndexMotif = DeclarerIndex(false, {u"NumeroMotif"});
}

void TXiAbsenceRessource_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FMotifs) DeclarerReferencement(u"NumeroMotif", FMotifs, false);
    DeclarerReferencementParGenre<TypeGenreRessource>(u"NumeroRessource", u"GenreRessource", false);
}

void TXiAbsenceRessource_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    const std::pair<TypeGenreRessource, uint32_t> reserves[] = {
        {Classe, FClasses ? FClasses->NumeroClasseVide() : 0},
        {Professeur, FProfesseurs ? FProfesseurs->NumeroProfesseurReserve() : 0},
        {PartieDivision, FParties ? FParties->NumeroPartieVide() : 0},
    };
    for (const auto& [genre, numero] : reserves)
        if (numero != 0) DeclarerValeurInterditeParGenre(u"NumeroRessource", genre, numero);
}

std::vector<uint32_t> TXiAbsenceRessource_Base::NumerosAbsencesDeLaRessource(uint32_t ARessource,
                                                                              TypeGenreRessource AGenre) {
    TypeAbsenceRessource cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    return IndexRessourceFin->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiAbsenceRessource_Base::NumerosAbsencesDeLaRessourceParDebut(uint32_t ARessource,
                                                                                     TypeGenreRessource AGenre) {
    TypeAbsenceRessource cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    return IndexRessourceDebut->NumerosCorrespondants(cle, 2);
}

bool TXiAbsenceRessource_Base::AbsenceContientIntervalle(uint32_t AAbsence, uint32_t APremiere,
                                                         uint32_t ADerniere) const {
    const TypeAbsenceRessource& a = GetArticleExistant(AAbsence)->Contenu();
    return a.PlaceDebut <= APremiere && ADerniere <= a.PlaceFin;
}

bool TXiAbsenceRessource_Base::AbsenceChevaucheIntervalle(uint32_t AAbsence, uint32_t APremiere,
                                                          uint32_t ADerniere) const {
    const TypeAbsenceRessource& a = GetArticleExistant(AAbsence)->Contenu();
    return a.PlaceDebut <= ADerniere && APremiere <= a.PlaceFin;
}

bool TXiAbsenceRessource_Base::ChercherAbsenceDeLaRessourceEnPlace(TypeGenreRessource AGenre, uint32_t ARessource,
                                                                   uint32_t APlace, uint32_t& AAbsence) {
    AAbsence = 0;
    for (uint32_t absence : NumerosAbsencesDeLaRessource(ARessource, AGenre))
        if (AbsenceContientIntervalle(absence, APlace, APlace)) {
            AAbsence = absence;
            return true;
        }
    return false;
}

bool TXiAbsenceRessource_Base::MemeMotif(std::span<const uint32_t> AAbsences) const {
    if (AAbsences.empty()) return false;
    const uint32_t motif = GetArticleExistant(AAbsences[0])->Contenu().NumeroMotif;
    for (uint32_t absence : AAbsences)
        if (GetArticleExistant(absence)->Contenu().NumeroMotif != motif) return false;
    return true;
}

bool TXiAbsenceRessource_Base::EstAbsenceDAccompagnement(uint32_t AAbsence) const {
    TArticle<TypeAbsenceRessource>* article;
    if (!FMotifs || !TryGetArticle(AAbsence, article)) return false;
    const TypeGenreRessource genre = article->Contenu().GenreRessource;
    return (genre == Groupe || genre == Classe || genre == PartieDivision) &&
           FMotifs->StatutMotifDuGenre(article->Contenu().NumeroMotif, Professeur) == Accompagnateur;
}
