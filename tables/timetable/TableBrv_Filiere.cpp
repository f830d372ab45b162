#include "tables/timetable/TableBrv_Filiere.h"

TLX_CLASS_IMPL(TXiFiliere_Base)
TLX_CLASS_IMPL(TXiFiliere)

namespace {
// The labels of the predefined streams, in origin order from 1.
const char16_t* const LibellesFilieres[TXiFiliere::NombreFilieresPredefinies] = {
    u"6ème",
    u"5ème",
    u"4ème (y.c. technologiques)",
    u"3ème (y.c. technologiques et projet professionnel)",
    u"Autres niveaux de collège (CLIPA, CPA, UPI, CLR, alternance)",
    u"Total des SEGPA",
    u"Seconde de détermination",
    u"Autres secondes (techno spécifique, BT et spéciale)",
    u"1ère S",
    u"1ère L",
    u"1ère ES",
    u"1ère STI",
    u"1ère STL",
    u"1ère SMS",
    u"1ère STT",
    u"Autres 1ère technologiques",
    u"1ère d'adaptation",
    u"Terminale S",
    u"Terminale L",
    u"Terminale ES",
    u"Terminale STI",
    u"Terminale STL",
    u"Terminale SMS",
    u"Terminale STT",
    u"Autres terminales technologiques",
    u"1ère année de CAP (en 2 ans) production",
    u"1ère année de CAP (en 2 ans) services",
    u"2ème année de CAP (en 2 ans) production",
    u"2ème année de CAP (en 2 ans) services",
    u"2nde professionnelle (BEP en 2 ans) production",
    u"2nde professionnelle (BEP en 2 ans) services",
    u"Terminale professionnelle (BEP en 2 ans) production",
    u"Terminale professionnelle (BEP en 2 ans) services",
    u"1ère professionnelle (BAC PRO en 2 ans) production",
    u"1ère professionnelle (BAC PRO en 2 ans) services",
    u"Terminale professionnelle (BAC PRO en 2 ans) production",
    u"Terminale professionnelle (BAC PRO en 2 ans) services",
    u"4ème technologique",
    u"3ème technologique et à voie professionnelle",
    u"Autres niveaux de second cycle professionnel",
};
} // namespace

TXiFiliere_Base::TXiFiliere_Base() {
    IndexGenreLibelleCourt = DeclarerIndex(true, {u"Genre", u"LibelleCourt"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

bool TXiFiliere::EstModifiable(uint32_t ANumero) {
    TArticle<TypeFiliere>* article;
    return TryGetArticle(ANumero, article) && article->Contenu().OrigineCreation == OCF_Utilisateur;
}

TypeOrigineCreationFiliere TXiFiliere::OrigineDeLibelleFiliere(const String& ALibelle) {
    const String libelle = Trim(ALibelle);
    for (uint32_t i = 0; i < NombreFilieresPredefinies; ++i)
        if (AnsiSameText(libelle, LibellesFilieres[i])) return TypeOrigineCreationFiliere(i + 1);
    return OCF_Utilisateur;
}

String TXiFiliere::LibelleFiliere(TypeOrigineCreationFiliere AOrigine) {
    return AOrigine == OCF_Utilisateur ? String() : String(LibellesFilieres[AOrigine - 1]);
}

TypeGenreFiliere TXiFiliere::GenreFiliere(TypeOrigineCreationFiliere AOrigine) {
    return AOrigine <= OCF_Pre_College_Segpa           ? College
           : AOrigine <= OCF_Pre_Lycee_AutresTerTechno ? Lycee
                                                       : Professionnel;
}

uint32_t TXiFiliere::FilierePredefinie(TypeOrigineCreationFiliere AOrigine) {
    return AOrigine == OCF_Utilisateur ? 0 : ChercherParOrigine(IndexOrigine, AOrigine);
}

void TXiFiliere::TrouverOuCreerFilieresPredefinies(bool ARechercheSeule) {
    for (uint32_t i = 1; i <= NombreFilieresPredefinies; ++i) {
        const auto origine = TypeOrigineCreationFiliere(i);
        TypeFiliere modele{
            0,   OCF_Utilisateur, GenreFiliere(origine), LibelleFiliere(origine), LibelleFiliere(origine),
            true};
        TrouverOuCreerParOrigine(*this, IndexOrigine, IndexGenreLibelleCourt, modele, origine,
                                 ARechercheSeule);
    }
}
