#include "tables/people/TableBrv_PrecisionDroit.h"

#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <utility>

TLX_CLASS_IMPL(TXiPrecisionDroit_Base)
TLX_CLASS_IMPL(TXiPrecisionDroit)

void DeclarerTablesPrecisionDroit(TAssocParGenreValeurEtTable& AAssoc, const TypeTablesPrecisionDroit& ATables) {
    const std::pair<TypeGenrePrecisionDroitPour, TXiClientServeur_*> pour[] = {
        {GPDP_GroupeUtilisateur, ATables.CopiesGroupes},
        {GPDP_Utilisateur, ATables.CopiesUtilisateurs},
        {GPDP_ProfilProfesseur, ATables.ProfilsProfesseurs},
        {GPDP_Professeur, ATables.Professeurs}};
    for (const auto& [genre, table] : pour)
        if (table) AAssoc.Declarer(genre, table);
    const std::pair<TypeGenrePrecisionDroitSur, TXiClientServeur_*> sur[] = {{GPDS_Cours, ATables.Cours},
                                                                            {GPDS_Salle, ATables.Salles}};
    for (const auto& [genre, table] : sur)
        if (table) AAssoc.Declarer(genre, table);
}

TXiPrecisionDroit_Base::TXiPrecisionDroit_Base(const TypeTablesPrecisionDroit& ATables) : FTables(ATables) {
    IndexSurPourGenre =
        DeclarerIndex(true, {u"Sur.Genre", u"Sur.NumeroSur", u"Pour.Genre", u"Pour.NumeroPour", u"Genre"});
    IndexPourGenreSur =
        DeclarerIndex(false, {u"Pour.Genre", u"Pour.NumeroPour", u"Genre", u"Sur.Genre", u"Sur.NumeroSur"});
    IndexGenrePourSur =
        DeclarerIndex(false, {u"Genre", u"Pour.Genre", u"Pour.NumeroPour", u"Sur.Genre", u"Sur.NumeroSur"});
}

void TXiPrecisionDroit_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencementParGenre<TypeGenrePrecisionDroitPour>(u"Pour.NumeroPour", u"Pour.Genre", false);
    DeclarerReferencementParGenre<TypeGenrePrecisionDroitSur>(u"Sur.NumeroSur", u"Sur.Genre", false);
}

uint32_t TXiPrecisionDroit::ChercherPrecision(TypeGenrePrecisionDroitSur AGenreSur, uint32_t ANumeroSur,
                                              TypeGenrePrecisionDroitPour AGenrePour, uint32_t ANumeroPour,
                                              TypeGenrePrecisionDroit AGenre) {
    const TypePrecisionDroit cle{0, AGenre, {AGenrePour, ANumeroPour}, {AGenreSur, ANumeroSur}};
    return IndexSurPourGenre->Chercher(cle);
}

std::vector<uint32_t> TXiPrecisionDroit::NumerosParPour(uint32_t ANumeroPour, TypeGenrePrecisionDroitPour AGenrePour) {
    const TypePrecisionDroit cle{0, {}, {AGenrePour, ANumeroPour}, {}};
    return IndexPourGenreSur->NumerosCorrespondants(cle, 2);
}

std::vector<uint32_t> TXiPrecisionDroit::NumerosParPourEtGenre(const TypePrecisionDroitPour& APour,
                                                               TypeGenrePrecisionDroit AGenre) {
    const TypePrecisionDroit cle{0, AGenre, APour, {}};
    return IndexPourGenreSur->NumerosCorrespondants(cle, 3);
}

std::vector<uint32_t> TXiPrecisionDroit::NumerosParSur(uint32_t ANumeroSur, TypeGenrePrecisionDroitSur AGenreSur) {
    const TypePrecisionDroit cle{0, {}, {}, {AGenreSur, ANumeroSur}};
    return IndexSurPourGenre->NumerosCorrespondants(cle, 2);
}
