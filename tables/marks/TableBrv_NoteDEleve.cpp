#include "tables/marks/TableBrv_NoteDEleve.h"

#include "tables/marks/TableBrv_Devoir.h"
#include "tables/people/TableBrv_Eleve.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiNoteDEleve_Base)
TLX_CLASS_IMPL(TXiNoteDEleve)

TXiNoteDEleve_Base::TXiNoteDEleve_Base(TXiDevoir* ADevoirs, TXiEleve* AEleves)
    : FDevoirs(ADevoirs), FEleves(AEleves) {
    IndexDevoirEleve = DeclarerIndex(true, {u"NumeroDevoir", u"NumeroEleve"});
    IndexEleveDevoir = DeclarerIndex(false, {u"NumeroEleve", u"NumeroDevoir"});
}

void TXiNoteDEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FDevoirs) DeclarerReferencement(u"NumeroDevoir", FDevoirs, false);
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
}

uint32_t TXiNoteDEleve::NumeroDeNote(uint32_t ADevoir, uint32_t AEleve) {
    TypeNoteDEleve cle{};
    cle.NumeroDevoir = ADevoir;
    cle.NumeroEleve = AEleve;
    return IndexDevoirEleve->Chercher(cle);
}

std::vector<uint32_t> TXiNoteDEleve::ElevesNotesDuDevoir(uint32_t ADevoir) {
    std::vector<uint32_t> eleves;
    for (uint32_t note : NotesDuDevoir(ADevoir)) eleves.push_back(GetArticle(note, 2)->Contenu().NumeroEleve);
    return eleves;
}

std::vector<uint32_t> TXiNoteDEleve::DevoirsNotesDeLEleve(uint32_t AEleve) {
    std::vector<uint32_t> devoirs;
    for (uint32_t note : NotesDeLEleve(AEleve))
        devoirs.push_back(GetArticle(note, 2)->Contenu().NumeroDevoir);
    return devoirs;
}

TypeEnsembleCardinal TXiNoteDEleve::NotesDeLEleveDuService(uint32_t AService, uint32_t AEleve) {
    TypeEnsembleCardinal notes;
    if (!FDevoirs) return notes;
    for (uint32_t devoir : FDevoirs->DevoirsDuService(AService))
        if (const uint32_t note = NumeroDeNote(devoir, AEleve)) notes.Add(note);
    return notes;
}

std::vector<uint32_t> TXiNoteDEleve::NotesDeLEleveEntreLesDates(uint32_t AEleve, TDateTime ADebut,
                                                                TDateTime AFin) {
    std::vector<uint32_t> notes;
    if (AFin <= 0 || !FDevoirs) return notes;
    TArticle<TypeDevoir>* devoir;
    for (uint32_t note : NotesDeLEleve(AEleve))
        if (FDevoirs->TryGetArticle(GetArticle(note, 2)->Contenu().NumeroDevoir, devoir) &&
            ADebut <= devoir->Contenu().DateDevoir && devoir->Contenu().DateDevoir <= AFin)
            notes.push_back(note);
    return notes;
}

TDateTime TXiNoteDEleve::DateDernierDevoirAvant(uint32_t AEleve, TDateTime ADate) {
    TDateTime derniere = 0;
    if (!FDevoirs) return derniere;
    TArticle<TypeDevoir>* devoir;
    for (uint32_t note : NotesDeLEleve(AEleve))
        if (FDevoirs->TryGetArticle(GetArticle(note, 2)->Contenu().NumeroDevoir, devoir) &&
            devoir->Contenu().DateDevoir <= ADate && devoir->Contenu().DateDevoir > derniere)
            derniere = devoir->Contenu().DateDevoir;
    return derniere;
}

std::vector<TDateTime> TXiNoteDEleve::DatesSansAbsence(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
    std::vector<TDateTime> dates;
    if (!FDevoirs) return dates;
    TArticle<TypeDevoir>* devoir;
    for (uint32_t numero : NotesDeLEleve(AEleve)) {
        const TypeNoteDEleve& note = GetArticle(numero, 2)->Contenu();
        if (note.Note == NoteAbsent || note.Note == NoteAbsentZero) continue;
        if (FDevoirs->TryGetArticle(note.NumeroDevoir, devoir) && ADebut <= devoir->Contenu().DateDevoir &&
            devoir->Contenu().DateDevoir <= AFin)
            dates.push_back(devoir->Contenu().DateDevoir);
    }
    return dates;
}

TDateTime TXiNoteDEleve::DateDerniereNoteDeNotesSansAbsenceEntreLesDates(uint32_t AEleve, TDateTime ADebut,
                                                                         TDateTime AFin) {
    double derniere = 0;
    for (TDateTime date : DatesSansAbsence(AEleve, ADebut, AFin)) derniere = std::max(derniere, double(date));
    return derniere;
}

TDateTime TXiNoteDEleve::DatePremiereNoteDeNotesSansAbsenceEntreLesDates(uint32_t AEleve, TDateTime ADebut,
                                                                         TDateTime AFin) {
    double premiere = DatePremiereNoteAucune;
    for (TDateTime date : DatesSansAbsence(AEleve, ADebut, AFin)) premiere = std::min(premiere, double(date));
    return premiere;
}
