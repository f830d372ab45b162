#include "tables/homework/TableBrv_VisaCahierDeTexte.h"

#include "tables/homework/TableBrv_CahierDeTexte.h"

TLX_CLASS_IMPL(TXiVisaCahierDeTexte_Base)
TLX_CLASS_IMPL(TXiVisaCahierDeTexte)

// The administration has no table in which the person of a visa could exist: a visa of that
// genre is refused, as a visa naming a missing person is.
class THookVisaIndividuDesigne : public THookXi {
    TLX_CLASS(THookVisaIndividuDesigne, THookXi)
public:
    using THookXi::THookXi;

    bool AvantInsertion(uint32_t, const void* ARecord) override { return Designe(ARecord); }
    bool AvantRemplacement(uint32_t, const void*, const void* ANouveau) override { return Designe(ANouveau); }
    THookXi* DebutNiveau() override { return nullptr; }
    void AnnulerNiveau(THookXi*) override {}
    void ValiderNiveau(THookXi*) override {}

private:
    static bool Designe(const void* ARecord) {
        return static_cast<const TypeVisaCahierDeTexte*>(ARecord)->GenreIndividu != tGI_Administratif;
    }
};

TLX_CLASS_IMPL(THookVisaIndividuDesigne)

TXiVisaCahierDeTexte_Base::TXiVisaCahierDeTexte_Base(TXiCahierDeTexte* ACahiers,
                                                     TXiInspecteurPedagogique* AInspecteurs,
                                                     TXiPersonnel* APersonnels)
    : FCahiers(ACahiers), FInspecteurs(AInspecteurs), FPersonnels(APersonnels) {
    IndexCahierGenreIndividu =
        DeclarerIndex(true, {u"NumeroCahierDeTexte", u"GenreIndividu", u"NumeroIndividu"});
    IndexGenreIndividu = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
    AjouterHook(new THookVisaIndividuDesigne(this));
}

void TXiVisaCahierDeTexte_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCahiers) DeclarerReferencement(u"NumeroCahierDeTexte", FCahiers, false);
    DeclarerReferencementParGenre<TypeGenreIndividu>(u"NumeroIndividu", u"GenreIndividu", false);
}

std::vector<uint32_t> TXiVisaCahierDeTexte::VisasDeLIndividu(uint32_t AIndividu, TypeGenreIndividu AGenre) {
    TypeVisaCahierDeTexte cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AIndividu;
    return IndexGenreIndividu->NumerosCorrespondants(cle, 2);
}
