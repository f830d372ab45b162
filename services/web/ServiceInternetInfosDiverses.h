#pragma once
// The news items of the web space, each in a category, possibly asking a question; deleting one
// deletes the people it is shown to, its document links and the answers given to it.

#include "declarations/lessonbook/ServicesInternet.h"
#include "services/ServiceBrivel.h"

class TServiceInternetInfosDiverses : public TServiceBrivel, public virtual IServiceInternetInfosDiverses {
    TLX_CLASS(TServiceInternetInfosDiverses, TServiceBrivel)
    TLX_INTERFACES(IServiceInternetInfosDiverses)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeInternetInfosDiverses& AInternetInfosDiverses, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroCategorie, uint32_t ANumeroEnumere, const String& ATitre, const String& ATitreQuestion,
               const String& ASignataire, TypeGenreReponseInternetInfosDiverses AGenreReponse,
               const TDateTime& ADateCreation, const TDateTime& ADateDePublicationDebut,
               const TDateTime& ADateDePublicationFin, bool AInfoPubliee, const String& ATexteQuestion,
               uint32_t ATailleReponse, TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
               uint32_t& ANumeroCree) override;
    void ModifierEnumere(uint32_t ANumeroInternetInfosDiverses, uint32_t ANumeroEnumere) override;
    void ModifierTitre(uint32_t ANumeroInternetInfosDiverses, const String& ATitre) override;
    void ModifierTitreQuestion(uint32_t ANumeroInternetInfosDiverses, const String& ATitreQuestion) override;
    void ModifierTexteQuestion(uint32_t ANumeroInternetInfosDiverses, const String& ATexteQuestion) override;
    void ModifierSignataire(uint32_t ANumeroInternetInfosDiverses, const String& ASignataire) override;
    void ModifierGenreReponse(uint32_t ANumeroInternetInfosDiverses,
                              TypeGenreReponseInternetInfosDiverses AGenreReponse) override;
    void ModifierDateDePublicationDebut(uint32_t ANumeroInternetInfosDiverses,
                                        const TDateTime& ADateDePublicationDebut) override;
    void ModifierDateDePublicationFin(uint32_t ANumeroInternetInfosDiverses,
                                      const TDateTime& ADateDePublicationFin) override;
    void ModifierInfoPubliee(uint32_t ANumeroInternetInfosDiverses, bool AInfoPubliee) override;
    void ModifierTailleReponse(uint32_t ANumeroInternetInfosDiverses, uint32_t ATailleReponse) override;
    void ModifierCategorieActualite(uint32_t ANumeroInternetInfosDiverses, uint32_t ANumeroCategorie) override;
    void ModifierListePublics(uint32_t ANumeroInternetInfosDiverses, const TypeListeInternetPublics& AListePublics) override;
    void ModifierNumeroIndividu(uint32_t ANumeroInternetInfosDiverses, TypeGenreIndividu AGenreIndividu,
                                uint32_t ANumeroIndividu) override;
    void Supprimer(uint32_t ANumeroInternetInfosDiverses) override;

private:
    template <class F>
    void Changer(uint32_t ANumero, F&& AChangement);
};
