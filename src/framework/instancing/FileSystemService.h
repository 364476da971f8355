#pragma once

#include "framework/instancing/IFileSystemService.h"
#include "framework/instancing/Service.h"

namespace BrindleTools {

/// The files under the platform's data folder. Everything is done, and every callback called, before a call returns.
class FileSystemService : public Service, public IFileSystemService {
    REFLECTED(FileSystemService, Service, IFileSystemService);

public:
    static constexpr std::string_view debugHeader = "[FileSystemService]:";

    FileSystemService();
    explicit FileSystemService(std::string persistentDataPath);

    /// With a final slash.
    std::string baseDirectory() const override { return _baseDirectory; }
    /// None, with an error in the log, for a name that could lead out of the base directory.
    virtual std::optional<std::string> GetFullPath(const std::string& fileName) const;

    std::optional<Bytes> Read(const std::string& fileName) override { return ReadInternal(fileName); }
    void ReadAsync(const std::string& fileName, Action<std::optional<Bytes>> callback) override;
    void Write(const std::string& fileName, std::span<const std::uint8_t> data, FileMode fileMode,
               Action<bool> callback) override;
    void WriteAsync(const std::string& fileName, std::span<const std::uint8_t> data, FileMode fileMode,
                    Action<bool> callback) override;
    bool Delete(const std::string& fileName) override { return DeleteInternal(fileName); }
    void DeleteAsync(const std::string& fileName, Action<bool> callback) override;
    void Copy(const std::string& fileName, const std::string& targetFileName) override;
    bool Rename(const std::string& oldFileName, const std::string& newFileName) override;
    /// Throws `FileError` when it cannot tell, so that a file out of reach is not taken for a missing one.
    bool FileExists(const std::string& fileName) override;

    void CreateDirectory(const std::string& directoryName) override;
    void DeleteDirectory(const std::string& directoryName, bool recursive) override;
    bool DirectoryExists(const std::string& directoryName) override;
    std::vector<std::string> GetAllFilesInDirectory(const std::string& directoryName) override;

    Bytes ReadQuietly(const std::string& fileName) override;
    void WriteQuietly(const std::string& fileName, std::span<const std::uint8_t> data, FileMode fileMode) override;
    void CopyQuietly(const std::string& fileName, const std::string& targetFileName) override;
    bool DeleteQuietly(const std::string& fileName) override;

protected:
    virtual std::optional<Bytes> ReadInternal(const std::string& fileName);
    virtual bool WriteInternal(const std::string& fileName, std::span<const std::uint8_t> data, FileMode fileMode);
    virtual bool DeleteInternal(const std::string& fileName);
    virtual void DeleteAsyncInternal(const std::string& fileName, Action<bool> callback);

private:
    /// The full path; throws `InvalidArgument` for a name that could lead out of the base directory.
    std::string GetFullPathQuietly(const std::string& fileName) const;

    std::string _baseDirectory;
};

/// Stores nothing, and says that all went well.
class NonPersistentFileSystemService : public Service, public IFileSystemService {
    REFLECTED(NonPersistentFileSystemService, Service, IFileSystemService);

public:
    std::string baseDirectory() const override { return {}; }

    std::optional<Bytes> Read(const std::string&) override { return Bytes(); }
    void ReadAsync(const std::string&, Action<std::optional<Bytes>> callback) override { callback(Bytes()); }
    void Write(const std::string&, std::span<const std::uint8_t>, FileMode, Action<bool> callback) override {
        callback(true);
    }
    void WriteAsync(const std::string&, std::span<const std::uint8_t>, FileMode, Action<bool> callback) override {
        callback(true);
    }
    bool Delete(const std::string&) override { return true; }
    void DeleteAsync(const std::string&, Action<bool> callback) override { callback(true); }
    void Copy(const std::string&, const std::string&) override {}
    bool Rename(const std::string&, const std::string&) override { return true; }
    bool FileExists(const std::string&) override { return false; }

    void CreateDirectory(const std::string&) override {}
    void DeleteDirectory(const std::string&, bool) override {}
    bool DirectoryExists(const std::string&) override { return true; }
    std::vector<std::string> GetAllFilesInDirectory(const std::string&) override { return {}; }

    Bytes ReadQuietly(const std::string&) override { return {}; }
    void WriteQuietly(const std::string&, std::span<const std::uint8_t>, FileMode) override {}
    void CopyQuietly(const std::string&, const std::string&) override {}
    bool DeleteQuietly(const std::string&) override { return true; }
};

} // namespace BrindleTools
