#pragma once
// The categories of the web space's news items and their pictures, kept in the external file
// store as "<ident>.jpg" of kind 6; deleting a category deletes its news items and its picture.
// The server interface reads a picture, also while a connection holds the exclusive mode.

#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/lessonbook/ServicesInternet.h"
#include "services/ServiceBrivel.h"

class TServiceInternetCategorie : public TServiceBrivel,
                                  public virtual IServiceInternetCategorie,
                                  public virtual IServiceInternetCategorieServeur {
    TLX_CLASS(TServiceInternetCategorie, TServiceBrivel)
    TLX_INTERFACES(IServiceInternetCategorie, IServiceInternetCategorieServeur)
public:
    // The file kind of the pictures in the external file store.
    static constexpr uint32_t GenreFichierImage = 6;

    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeInternetCategorie& AInternetCategorie, uint32_t& ANumeroCree) override;
    void Creer(const String& ANom, bool AAvecReponse, bool APubliee, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroInternetCategorie, const String& ANom) override;
    void ModifierPubliee(uint32_t ANumeroInternetCategorie, bool APubliee) override;
    // Refused by the store while the category's picture is there: ModifierImage replaces it.
    void CreerImage(uint32_t ANumeroInternetCategorie, TFluxSerialisable* AStreamImage) override;
    void ModifierImage(uint32_t ANumeroInternetCategorie, TFluxSerialisable* AStreamImage) override;
    // Nothing on the server: the stream is left as it came.
    void LireToutesImages(TFluxSerialisable* AStreamToutesImages) override;
    // Nothing for an unknown category or one without picture; without ASuppressionFichierExterne
    // only the store's record goes, the file stays on disk.
    void SupprimerImage(uint32_t ANumeroInternetCategorie, bool ASuppressionFichierExterne) override;
    void Supprimer(uint32_t ANumeroInternetCategorie) override;

    ComPtr<IResultat> LireImage(uint32_t ANumeroInternetCategorie, TFluxSerialisable*& AStream) override;

private:
    TypeInternetCategorie Lire(uint32_t ANumero) const;
};
