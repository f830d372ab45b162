#include "tables/references/TableBrv_ExamenScolaire.h"

TLX_CLASS_IMPL(TXiExamenScolaire_Base)
TLX_CLASS_IMPL(TXiExamenScolaire)

namespace {
const char16_t* const ExamensCollegeLV2 = u"collège option LV2";
const char16_t* const ExamensCollegeDP = u"collège option découverte professionnelle";
const char16_t* const ExamensProDP = u"professionnelle, option découverte professionnelle";

// The predefined series in origin order: abbreviation, short label, long label, option label.
const struct {
    const char16_t* Abreviation;
    const char16_t* LibelleCourt;
    const char16_t* LibelleLong;
    const char16_t* LibelleOption;
} ExamensPredefinis[TXiExamenScolaire::NombreExamensPredefinis] = {
    {u"SC-LV2", ExamensCollegeLV2, u"collège, option LV2, option facultative Latin",
     u"Option facultative Latin"},
    {u"SC-LV2", ExamensCollegeLV2, u"collège, option LV2, option facultative Grec",
     u"Option facultative Grec"},
    {u"SC-LV2", ExamensCollegeLV2, u"collège, option LV2, option facultative Langue régionale",
     u"Option facultative Langue régionale"},
    {u"SC DP6", ExamensCollegeDP, u"collège, option découverte professionnelle, option facultative LV2",
     u"Option facultative LV2"},
    {u"SC DP6", ExamensCollegeDP,
     u"collège, option découverte professionnelle, option facultative Langue régionale",
     u"Option facultative Langue régionale"},
    {u"SP", u"professionnelle sans option", u"professionnelle LV1 sans option ", u"Candidat inscrit en LV1"},
    {u"SP", u"professionnelle sans option", u"professionnelle Sciences Physiques sans option",
     u"Candidat inscrit en Sc. Physiques"},
    {u"SPA", u"professionnelle, option agricole", u"professionnelle, option agricole", u""},
    {u"ST", u"technologique, sans option", u"technologique, sans option", u""},
    {u"STA", u"technologique, option agricole", u"technologique, option agricole", u""},
    {u"SC-LV2", ExamensCollegeLV2, u"collège, option LV2, sans option facultative",
     u"Sans option facultative"},
    {u"SC DP6", ExamensCollegeDP, u"collège, option découverte professionnelle, sans option facultative",
     u"Sans option facultative"},
    {u"SC-LV2", ExamensCollegeLV2, u"collège, option LV2, option facultative découverte professionnelle",
     u"Option facultative découverte professionnelle 3h"},
    {u"SC DP6", ExamensCollegeDP, u"collège, option découverte professionnelle, option facultative Latin",
     u"Option facultative Latin"},
    {u"SC DP6", ExamensCollegeDP, u"collège, option découverte professionnelle, option facultative Grec",
     u"Option facultative Grec"},
    {u"SP DP6", ExamensProDP, u"professionnelle LV1 option découverte professionnelle",
     u"Candidat inscrit en LV1"},
    {u"SP DP6", ExamensProDP, u"professionnelle Sciences Physiques option découverte professionnelle",
     u"Candidat inscrit en Sc. Physiques"},
    {u"ST DP6", u"technologique, option découverte professionnelle",
     u"technologique, option découverte professionnelle", u""},
    {u"SC-LV2", ExamensCollegeLV2, u"collège, option LV2, option facultative Histoire des Arts",
     u"Option facultative Histoire des Arts"},
    {u"SC DP6", ExamensCollegeDP,
     u"collège, option découverte professionnelle, option facultative Histoire des Arts",
     u"Option facultative Histoire des Arts"},
};
} // namespace

TXiExamenScolaire_Base::TXiExamenScolaire_Base() {
    IndexAbreviationLibelleLong = DeclarerIndex(true, {u"Abreviation", u"LibelleLong"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

void TXiExamenScolaire::Vider() {
    TXiExamenScolaire_Base::Vider();
    FProteges.Clear();
}

uint32_t TXiExamenScolaire::ExamenPredefini(TypeOrigineCreationExamenScolaire AOrigine) {
    return AOrigine == OCES_Utilisateur ? 0 : ChercherParOrigine(IndexOrigine, AOrigine);
}

void TXiExamenScolaire::TrouverOuCreerExamensPredefinis(bool ARechercheSeule) {
    for (uint32_t i = 0; i < NombreExamensPredefinis; ++i) {
        const auto& e = ExamensPredefinis[i];
        TypeExamenScolaire modele{
            0, OCES_Utilisateur, e.Abreviation, e.LibelleCourt, e.LibelleLong, e.LibelleOption};
        uint32_t numero = 0;
        try {
            numero = TrouverOuCreerParOrigine(*this, IndexOrigine, IndexAbreviationLibelleLong, modele,
                                              TypeOrigineCreationExamenScolaire(i + 1), ARechercheSeule);
        } catch (const Exception&) {
            numero = 0;
        }
        if (numero != 0) ProtegerExamen(numero);
    }
}

TypeExamenScolaire TXiExamenScolaire::ExamenPredefiniModele(uint32_t ARang) {
    const auto& e = ExamensPredefinis[ARang < NombreExamensPredefinis ? ARang : 0];
    return {0, TypeOrigineCreationExamenScolaire(ARang + 1), e.Abreviation, e.LibelleCourt, e.LibelleLong,
            e.LibelleOption};
}
