#include "tables/timetable/TableBrv_JourFerie.h"

TLX_CLASS_IMPL(TXiJourFerie_Base)
TLX_CLASS_IMPL(TXiJourFerie)

TXiJourFerie_Base::TXiJourFerie_Base() {
    IndexDebut = DeclarerIndex(true, {u"DateDebut"});
    IndexFin = DeclarerIndex(true, {u"DateFin"});
}

uint32_t TXiJourFerie_Base::ChercherJourFerieParDebut(TDateTime ADate) {
    TypeJourFerie cle{};
    cle.DateDebut = ADate;
    return IndexDebut->Chercher(cle);
}

uint32_t TXiJourFerie_Base::ChercherJourFerieParFin(TDateTime ADate) {
    TypeJourFerie cle{};
    cle.DateFin = ADate;
    return IndexFin->Chercher(cle);
}

uint32_t TXiJourFerie_Base::JourFerieDeLaDate(TDateTime ADate) {
    TypeJourFerie cle{};
    cle.DateFin = ADate;
    auto parcours = IndexFin->ParcoursDepuisCle(cle);
    if (!parcours.Suivant()) return 0;
    const TypeJourFerie& jour = parcours.Article();
    return ADate.Valeur >= jour.DateDebut.Valeur && ADate.Valeur <= jour.DateFin.Valeur ? parcours.Numero() : 0;
}

TypeEnsembleCardinal TXiJourFerie_Base::NumerosJoursFeriesDansIntervalle(TDateTime APremiere,
                                                                         TDateTime ADerniere) const {
    TypeEnsembleCardinal jours;
    for (uint32_t numero : *this) {
        const TypeJourFerie& jour = GetArticleExistant(numero)->Contenu();
        if (jour.DateDebut.Valeur <= ADerniere.Valeur && jour.DateFin.Valeur >= APremiere.Valeur) jours.Add(numero);
    }
    return jours;
}

TIntervalDatetimeDynArray TXiJourFerie_Base::IntervallesDesJoursFeries(std::span<const uint32_t> AJoursFeries) const {
    TIntervalDatetimeDynArray intervalles;
    for (uint32_t numero : AJoursFeries) {
        TArticle<TypeJourFerie>* article;
        if (TryGetArticle(numero, article))
            intervalles.push_back({article->Contenu().DateDebut, article->Contenu().DateFin});
    }
    return FusionnerIntervalles(intervalles);
}
